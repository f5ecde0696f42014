/*
 * Hands `StartGame` to the application, whose result becomes the exit code.
 */
#include "app/game.h"
#include "engine/platform/application.h"

int main() { return toepoke::RunApplication("Toepoke", toepoke::StartGame); }

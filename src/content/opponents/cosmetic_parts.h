#pragma once

#include "engine/render/mesh_builder.h"

/// The shapes of what defenders can wear. Hats and things for the face are modelled about the middle of the
/// head, clothes about the middle of the chest, and props about the right fist.
namespace toepoke::CosmeticParts {

void CowboyHat(MeshBuilder& mesh);
void Neckerchief(MeshBuilder& mesh);
void Lasso(MeshBuilder& mesh);

void PirateHat(MeshBuilder& mesh);
void EyePatch(MeshBuilder& mesh);
void Cutlass(MeshBuilder& mesh);

void ChefHat(MeshBuilder& mesh);
void CurlyMoustache(MeshBuilder& mesh);
void FryingPan(MeshBuilder& mesh);

void HornedHelmet(MeshBuilder& mesh);
void RedBeard(MeshBuilder& mesh);
void RoundShield(MeshBuilder& mesh);

void SunHat(MeshBuilder& mesh);
void Sunglasses(MeshBuilder& mesh);
void RubberDuckRing(MeshBuilder& mesh);

void WizardHat(MeshBuilder& mesh);
void WhiteBeard(MeshBuilder& mesh);
void Wand(MeshBuilder& mesh);

void ClownWig(MeshBuilder& mesh);
void ClownNose(MeshBuilder& mesh);
void BowTie(MeshBuilder& mesh);

void Antennae(MeshBuilder& mesh);
void ThirdEye(MeshBuilder& mesh);
void JetPack(MeshBuilder& mesh);

void Crown(MeshBuilder& mesh);
void RoyalCape(MeshBuilder& mesh);
void Sceptre(MeshBuilder& mesh);

}  // namespace toepoke::CosmeticParts

# Generates the model from the declarations in this folder. Sets MODEL_SOURCES and defines generate_model.
find_program(PYTHON python3 REQUIRED)

set(model_generator ${CMAKE_SOURCE_DIR}/tools/generate_model.py)
set(model_folder ${CMAKE_BINARY_DIR}/generated/model)
file(GLOB model_declarations CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.components)

set(MODEL_SOURCES contexts.cpp)
set(model_headers components.h contexts.h listeners.h listener_components.h systems.h)
foreach(context game input meta)
  list(APPEND MODEL_SOURCES ${context}_context.cpp ${context}_systems.cpp)
  list(APPEND model_headers ${context}_context.h)
endforeach()
list(TRANSFORM MODEL_SOURCES PREPEND ${model_folder}/)
list(TRANSFORM model_headers PREPEND ${model_folder}/)

# The generator leaves unchanged files untouched, so a stamp records that it ran.
add_custom_command(
  OUTPUT ${model_folder}/stamp
  BYPRODUCTS ${MODEL_SOURCES} ${model_headers}
  COMMAND ${PYTHON} ${model_generator} ${model_folder} ${model_declarations}
  COMMAND ${CMAKE_COMMAND} -E touch ${model_folder}/stamp
  DEPENDS ${model_generator} ${model_declarations}
  COMMENT "Generating the entity model"
  VERBATIM)
add_custom_target(generate_model DEPENDS ${model_folder}/stamp)

# The three lowest floors: karvo_ground, karvo_arithmetic and
# karvo_case_core. The calibration tool's stand-alone build includes this
# file too, so that it is built on the very sources the programs are.
get_filename_component(karvo_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# The formats' description, and the header the arithmetic reads it from.
include(${CMAKE_CURRENT_LIST_DIR}/match_formats.cmake)

add_library(karvo_ground STATIC
  ${karvo_source_root}/ground/free_form_reader.cpp
  ${karvo_source_root}/ground/integer_field.cpp
  ${karvo_source_root}/ground/number_entry.cpp
  ${karvo_source_root}/ground/quoted_entry.cpp
)
# The source tree, and the generated headers beside it, are the include
# roots while building; an installed consumer includes karvo/case.h alone,
# which needs nothing else.
target_include_directories(karvo_ground PUBLIC $<BUILD_INTERFACE:${karvo_source_root}>
                                               $<BUILD_INTERFACE:${karvo_generated_root}>)

add_library(karvo_arithmetic STATIC
  ${karvo_source_root}/curves/calibration_table.cpp
  ${karvo_source_root}/curves/curve_at.cpp
  ${karvo_source_root}/curves/cometd.cpp
  ${karvo_source_root}/curves/par_score_grid.cpp
  ${karvo_source_root}/first_innings/first_innings_target.cpp
  ${karvo_source_root}/second_innings/anchored_par.cpp
  ${karvo_source_root}/second_innings/between_innings_target.cpp
  ${karvo_source_root}/second_innings/revised_par_scores.cpp
  ${karvo_source_root}/second_innings/revised_target.cpp
)
target_link_libraries(karvo_arithmetic PUBLIC karvo_ground)
# Targets depend on the exact rounding of every step: no fused multiply-add,
# in whatever build includes this file.
target_compile_options(karvo_ground PRIVATE -ffp-contract=off)
target_compile_options(karvo_arithmetic PRIVATE -ffp-contract=off)

add_library(karvo_case_core STATIC
  ${karvo_source_root}/case_core/case_check.cpp
  ${karvo_source_root}/case_core/case_outcome.cpp
  ${karvo_source_root}/case_core/case_questions.cpp
  ${karvo_source_root}/case_core/case_so_far.cpp
  ${karvo_source_root}/case_core/case_walk.cpp
  ${karvo_source_root}/case_core/entry_rules.cpp
  ${karvo_source_root}/case_core/par_table_texts.cpp
  ${karvo_source_root}/case_core/shown_lines.cpp
  ${karvo_source_root}/case_core/typed_answers.cpp
)
target_link_libraries(karvo_case_core PUBLIC karvo_arithmetic)

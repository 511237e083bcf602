# The three lowest floors: karvo_ground, karvo_arithmetic and
# karvo_case_core. The calibration tool's stand-alone build includes this
# file too, so that it is built on the very sources the programs are.
get_filename_component(karvo_source_root ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
# The formats' description, and the header the arithmetic reads it from.
include(${CMAKE_CURRENT_LIST_DIR}/match_formats.cmake)

# A floor's library: its sources named as "folder/file" below the source
# root, without ".cpp".
function(karvo_floor_library name)
  list(TRANSFORM ARGN PREPEND ${karvo_source_root}/ OUTPUT_VARIABLE sources)
  list(TRANSFORM sources APPEND .cpp)
  add_library(${name} STATIC ${sources})
endfunction()

karvo_floor_library(karvo_ground ground/free_form_reader ground/integer_field ground/number_entry
                    ground/quoted_entry)
# The source tree, and the generated headers beside it, are the include
# roots while building; an installed consumer includes karvo/case.h alone,
# which needs nothing else.
target_include_directories(karvo_ground PUBLIC $<BUILD_INTERFACE:${karvo_source_root}>
                                               $<BUILD_INTERFACE:${karvo_generated_root}>)

karvo_floor_library(karvo_arithmetic curves/calibration_table curves/curve_at curves/cometd curves/par_score_grid
                    first_innings/first_innings_target second_innings/anchored_par
                    second_innings/between_innings_target second_innings/revised_par_scores
                    second_innings/revised_target)
target_link_libraries(karvo_arithmetic PUBLIC karvo_ground)
# Targets depend on the exact rounding of every step: no fused multiply-add,
# in whatever build includes this file.
target_compile_options(karvo_ground PRIVATE -ffp-contract=off)
target_compile_options(karvo_arithmetic PRIVATE -ffp-contract=off)

karvo_floor_library(karvo_case_core case_core/case_check case_core/case_outcome case_core/case_questions
                    case_core/case_so_far case_core/case_walk case_core/entry_rules case_core/par_table_texts
                    case_core/shown_lines case_core/typed_answers)
target_link_libraries(karvo_case_core PUBLIC karvo_arithmetic)

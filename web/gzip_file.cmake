# A file gzipped beside itself, without a name or date in the header so that
# the same file always packs to the same bytes:
#   cmake -DGZIP=... -DFILE=... -P gzip_file.cmake   -> FILE.gz
execute_process(COMMAND ${GZIP} -9 -n -c ${FILE} OUTPUT_FILE ${FILE}.gz.part RESULT_VARIABLE failed)
if(failed)
  file(REMOVE ${FILE}.gz.part)
  message(FATAL_ERROR "gzip could not pack ${FILE}")
endif()
file(RENAME ${FILE}.gz.part ${FILE}.gz)

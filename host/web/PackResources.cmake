# Copies the game's resources into PACK_DIR for the page's packed file: without the contact sheet
# (a picture for people, not for the game) and the bold face (every label asks for a regular
# one), and with each PNG recompressed by optipng, losslessly and in its own colour type and bit
# depth, so every picture decodes to the same pixels.
file(REMOVE_RECURSE "${PACK_DIR}")
file(COPY "${RESOURCES_DIR}/" DESTINATION "${PACK_DIR}"
    PATTERN "contact_sheet*" EXCLUDE
    PATTERN "LiberationSans-Bold.ttf" EXCLUDE)
file(GLOB_RECURSE pictures "${PACK_DIR}/*.png")
execute_process(
    COMMAND ${OPTIPNG} -quiet -o2 -nc -nb -strip all ${pictures}
    RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "optipng could not recompress the pictures")
endif()
file(TOUCH "${STAMP}")

# cmake -DINPUT=FILE -DOUTPUT=SOURCE -DNAME=SYMBOL -P EmbedFile.cmake
# Writes a C++ source that defines `extern const std::string_view SYMBOL`, the bytes of FILE,
# so that a program holds the file itself and no install step can lose it.
file(READ "${INPUT}" bytes HEX)
string(REPEAT "[0-9a-f]" 32 line)
string(REGEX REPLACE "(${line})" "\\1\n  " bytes "${bytes}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated from ${INPUT} at build time; edit that file instead.\n"
  "#include <string_view>\n\n"
  "namespace {\n\nconstexpr char kBytes[] = {\n  ${bytes}'\\0'};\n\n}  // namespace\n\n"
  "extern const std::string_view ${NAME}(kBytes, sizeof kBytes - 1);\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")

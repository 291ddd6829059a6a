// formc: compiles a form description into the binary form stream, failing the build on any fault.
//   formc FORM_CLASS INPUT.dfm OUTPUT [HANDLER...]
#include "EFormError.h"
#include "TClassSchema.h"
#include "TFormStreamWriter.h"
#include "TFormTextParser.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw EFormError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The system's reason for the last failed call, for the message.
std::string Reason()
{
    return errno != 0 ? std::string(": ") + std::strerror(errno) : std::string();
}

// Writes beside the output and replaces it only when the bytes differ, so that an unchanged
// form rebuilds nothing that depends on it. The bytes are known written only once the file
// is closed; on any failure the temporary goes, so that no half-written form is left.
void WriteIfChanged(const std::string& path, const std::string& bytes)
{
    if (std::filesystem::exists(path) && ReadFile(path) == bytes) return;
    const std::string temporary = path + ".tmp";
    try {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw EFormError(temporary + ": cannot be created" + Reason());
        errno = 0;
        out << bytes;
        out.close();
        if (!out) throw EFormError(temporary + ": cannot be written" + Reason());
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: formc FORM_CLASS INPUT.dfm OUTPUT [HANDLER...]\n";
        return 2;
    }
    try {
        const std::string formClass = argv[1];
        const std::string input = argv[2];
        const std::vector<std::string> handlers(argv + 4, argv + argc);
        const std::string text = ReadFile(input);
        const TFormObject form = TFormTextParser(text, input).Parse();
        ValidateForm(form, formClass, handlers, input);
        WriteIfChanged(argv[3], WriteFormStream(form));
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
    return 0;
}

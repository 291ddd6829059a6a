// Feeds the form stream reader and the schema check arbitrary bytes: they may refuse them,
// never crash, and what they accept must write back to the same bytes.
#include "EFormError.h"
#include "FormClasses.h"
#include "FormStreamReading.h"
#include "FormStreamWriting.h"
#include "FormValidation.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const TFormObject form = ReadFormStream(bytes);
        if (WriteFormStream(form) != bytes) std::abort();
        ValidateForm(form, FormSchema, "TForm1", {"Button1Click"}, "fuzz");
    } catch (const EFormError&) {
    }
    return 0;
}

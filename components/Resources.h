#pragma once

#include <optional>
#include <string>
#include <string_view>

// The program's own resources, which the build embeds by name (a form's stream "TFORM1", the
// program's choices). Nothing when the program has none of that name.
std::optional<std::string> ProgramResource(std::string_view name);
// Where the platform keeps that resource, as a message names it: ":/TFORM1" on Qt.
std::string ResourceLocation(std::string_view name);

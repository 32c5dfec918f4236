// The student's map file: any text is taken whole or refused whole with a message, and what is
// taken writes back to a text that reads as the same map again.

#include "model/Errors.h"
#include "persistence/LessonMap.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"

using namespace virelon;

namespace {
void Check(bool ok, const char* what) { fuzz::Check(ok, "lesson map", what); }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    LessonMap map;
    try {
        map = LessonMapOfText(text, "fuzz.txt");
    } catch (const VirelonError& e) {
        Check(std::string_view(e.what()).find("fuzz.txt") != std::string_view::npos, "a refusal does not name the file");
        return 0;
    }
    const std::string written = MapText(map);
    try {
        const LessonMap again = LessonMapOfText(written, "fuzz.txt");
        Check(again.Title == map.Title && again.Name == map.Name && again.Seed == map.Seed && again.Marks == map.Marks
                  && again.Score.has_value() == map.Score.has_value(),
              "a map written back reads as another");
        Check(MapText(again) == written, "a map written back does not write the same again");
    } catch (const VirelonError&) {
        Check(false, "a map written back is refused");
    }
    return 0;
}

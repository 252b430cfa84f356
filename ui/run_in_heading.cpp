#include "ui/run_in_heading.h"

#include <algorithm>

namespace ui {

int RunInBlanks(int headingWidth, int blankWidth) {
    const int blank = std::max(blankWidth, 1);
    const int reach = std::max(headingWidth, 0) + blank;
    return (reach + blank - 1) / blank;
}

std::string WithOpeningBlanks(const std::string& text, int count) {
    const size_t body = std::min(text.find_first_not_of(' '), text.size());
    return std::string(static_cast<size_t>(std::max(count, 0)), ' ') + text.substr(body);
}

}  // namespace ui

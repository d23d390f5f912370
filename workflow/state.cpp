#include "workflow/state.h"

namespace workflow {

int cellPanelNumber(std::size_t index)
{
    // The two blocks of ten columns are numbered apart: the second block's
    // headers take Panel48 ... Panel61 between them.
    const std::size_t firstBlock = cellCount / 2;
    return static_cast<int>(index < firstBlock ? 18 + index : 62 + (index - firstBlock));
}

std::string cellName(std::size_t index) { return "Panel" + std::to_string(cellPanelNumber(index)); }

} // namespace workflow

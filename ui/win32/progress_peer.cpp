#include "ui/win32/progress_peer.h"

#include <commctrl.h>

#include <limits>

namespace ui::win32 {
namespace {

// The bar's range is a 32-bit int on every target; larger totals are scaled down to it.
constexpr long kLargestRange = std::numeric_limits<int>::max();

}  // namespace

ProgressPeer::ProgressPeer(ProgressBar& bar, FormWindow& form, ContainerPeer& parent)
    : Peer(bar, form, &parent), bar_(bar) {
    CreateChild(PROGRESS_CLASSW, 0, PBS_SMOOTH);
    SelectionChanged();
}

void ProgressPeer::SelectionChanged() {
    long long total = bar_.Total();
    long long position = bar_.Position();
    if (total > kLargestRange) {
        position = position * kLargestRange / total;
        total = kLargestRange;
    }
    SendMessageW(Hwnd(), PBM_SETRANGE32, 0, static_cast<LPARAM>(total));
    SendMessageW(Hwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

}  // namespace ui::win32

// The "ListBox" class: a single-selection list of texts with item data,
// optional sorting, selection by mouse and keys (arrows, Home/End, PageUp/
// PageDown, first letters), LBN_SELCHANGE and LBN_DBLCLK (with LBS_NOTIFY),
// LBN_SETFOCUS and LBN_KILLFOCUS. With WS_VSCROLL a scroll bar control at
// the right edge shows while there are more items than rows.
#pragma once

#include <string>
#include <vector>

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_structs.h"

namespace win {

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// The list model shared by the list box and the combo box's list.
struct ListItem {
    std::string text;
    ULONG_PTR data = 0;
};

class ListModel {
  public:
    // Answers the new item's index (LB_ERR for an index past the end).
    LRESULT Add(const std::string& text, bool sorted);
    LRESULT Insert(long index, const std::string& text);
    // Answers the count left, or LB_ERR.
    LRESULT Delete(long index);
    void Clear();
    size_t Count() const { return items_.size(); }
    bool Valid(long index) const {
        return index >= 0 && static_cast<size_t>(index) < items_.size();
    }
    const ListItem& At(long index) const { return items_[static_cast<size_t>(index)]; }
    ListItem& At(long index) { return items_[static_cast<size_t>(index)]; }
    // Searches after `after` (-1: from the start), wrapping; case is ignored.
    // A prefix search unless exact. LB_ERR when nothing matches.
    LRESULT Find(long after, const std::string& text, bool exact) const;
    // Copies the item's text and its terminator to buffer; answers the text's
    // length, or LB_ERR (which is CB_ERR) for a bad index or a null buffer.
    LRESULT CopyText(long index, LPARAM buffer) const;

    long selected = -1;
    long top = 0;

  private:
    std::vector<ListItem> items_;
};

}  // namespace win

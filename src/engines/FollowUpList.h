#pragma once
// The follow-up lists: the cards of a registry that carry its yes/no flag ("Sì", or
// "No" where a list shows the cards still to do), filled
// when shown; a double-click loads the clicked card with its position into the registry's
// editor. The three lists differ only in this table.
#include "lists/ListDialog.h"

struct FollowUpList {
  QString caption;
  ArchiveType archive;
  RowFormat row;
  int flag;  // the yes/no field that lists a card
  QString title;
  QWidget *(*editor)();  // the editor's global instance
  QString value = SiNo(true);  // the flag's text that lists a card
};

ListDialogConfig FollowUpConfig(const FollowUpList &list);

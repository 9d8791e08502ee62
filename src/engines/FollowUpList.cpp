#include "engines/FollowUpList.h"

#include "engines/CallerTags.h"

ListDialogConfig FollowUpConfig(const FollowUpList &list) {
  // The stored value is read trimmed and must be the list's exactly: "si", "SI" or "Si" are
  // not "Sì", and an empty flag is in no list.
  const RowSelector flagged = [archive = list.archive, flag = list.flag, value = list.value](const RecordBuffer &record) {
    return archive.reader(record)(flag) == value ? RowChoice::List : RowChoice::Skip;
  };
  return {list.caption, list.archive, list.row, {}, flagged, {}, list.title, LoaderIntoEditor(list.editor)};
}

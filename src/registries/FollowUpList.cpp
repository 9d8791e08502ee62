#include "registries/FollowUpList.h"

#include "registries/CallerTags.h"

ListDialogConfig FollowUpConfig(const FollowUpList &list) {
  // The stored value is read trimmed and must be "Sì" exactly: "si", "SI" or "Si" are not.
  const RowSelector flagged = [archive = list.archive, flag = list.flag](const RecordBuffer &record) {
    return archive.reader(record)(flag) == SiNo(true) ? RowChoice::List : RowChoice::Skip;
  };
  return {list.caption, list.archive, list.row, {}, flagged, {}, list.title, LoaderIntoEditor(list.editor)};
}

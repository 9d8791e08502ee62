/*
 * Turns the find targets of one dialog into a single loader keyed by caller tag. Each target's
 * loader either shows the whole card in the caller's BrowseEditor or writes formatted fields into
 * named controls of its form.
 */
#include "engines/CallerTags.h"

#include "engines/BrowseEditor.h"
#include "ui/ComboEdit.h"
#include "ui/Edit.h"

namespace {
RecordLoader WriteInto(const ArchiveType &archive, const FindTarget &target) {
  // The archive and target are captured by value, so the loader outlives the vectors it was built
  // from.
  return [archive, target](const RecordBuffer &record, int position, const QString &) {
    if (!target.caller.instance) return;  // a caller without an instance
    QWidget *form = target.caller.instance();
    if (target.writes.empty()) {
      // A form that is no BrowseEditor receives nothing.
      if (auto *editor = qobject_cast<BrowseEditor *>(form)) editor->mostraScheda(record, position);
      return;
    }
    const FieldText field = archive.reader(record);
    for (const ControlWrite &write : target.writes)
      SetControlText(ControlOf(form, write.control), CostruisciRigo(write.value, field));
  };
}
}  // namespace

std::vector<ControlWrite> Seguito(std::vector<ControlWrite> first, const std::vector<ControlWrite> &more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

RecordLoader LoaderFor(const ArchiveType &archive, const std::vector<FindTarget> &targets) {
  std::vector<std::pair<QString, RecordLoader>> handlers;
  for (const FindTarget &target : targets)
    handlers.emplace_back(QString::fromUtf8(target.caller.tag), WriteInto(archive, target));
  return LoaderByTag(std::move(handlers));
}

RecordLoader LoaderIntoEditor(QWidget *(*editor)()) { return WriteInto({}, {{"", "", editor}, {}}); }

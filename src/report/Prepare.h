#pragma once
// Preparing a layout: its objects laid out on pages, with their final texts. The
// prepared report is what every output draws (printer, preview, PDF), and what tests
// read back: each object's text, box and page.
#include <vector>

#include "report/Layout.h"

namespace report {

// The objects of one page. Each box is in millimetres from the top-left corner inside
// the page margins; each text object holds the lines printed on this page (word wrap
// already applied, macros replaced) and its line height in millimetres.
struct PreparedPage {
  std::vector<ReportObject> objects;

  // The object of that name on this page, or null.
  const ReportObject *find(const QString &name) const;
};

struct PreparedReport {
  QString name;
  PageSetup page;
  std::vector<PreparedPage> pages;  // at least one

  int pageCount() const { return int(pages.size()); }
};

// Lays the layout out on pages:
// - objects placed directly on the page appear on every page;
// - the title bands stand at the top of the first page, the page footers at the bottom
//   of every page, and the data bands in order between them;
// - a data band that does not fit in what is left of a page goes on the next one; one
//   that may split is cut between two lines of its texts, so a memo taller than the
//   page runs over as many pages as it needs, line by line;
// - [DATE] and [TIME] in the layout's own texts become the date and time of
//   preparation ("dd/mm/yyyy", "HH:mm:ss", Clock::now()).
PreparedReport prepare(const Report &layout);

}  // namespace report

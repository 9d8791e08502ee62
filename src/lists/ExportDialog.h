#pragma once
// The base of the spreadsheet export dialogs: the grid of the whole archive, or a view of
// the records it chooses in the order of a column, and the export of the grid (as the
// user may have edited it) into a file of the program folder. A concrete export is an
// ExportConfig: a table of columns plus a few constants.
#include <QFrame>
#include <QTableView>
#include <functional>
#include <vector>

#include "lists/ArchiveType.h"
#include "lists/ListSearch.h"
#include "lists/RecordTable.h"
#include "lists/RowFormat.h"
#include "lists/XlsExport.h"
#include "ui/Controls.h"
#include "ui/Form.h"

struct ExportColumn {
  const char *name;    // "colCliente"
  QString header;      // of the spreadsheet (and of the grid unless gridHeader is given)
  RowFormat content;   // whole fields and fixed texts: {C::Cognome, " ", C::Nome}
  int gridWidth = 0;
  int sheetWidth = 0;  // of the spreadsheet's header cell
  bool editable = false;
  QString gridHeader = {};
  XlsAlign align = XlsAlign::Left;
  // A text worked out from the whole record, in place of content (a view's sort key).
  std::function<QString(const RecordBuffer &record)> computed = {};
};


struct ExportConfig {
  QString caption;
  ArchiveType archive;
  QString fileName;   // "Clienti.xls", in the program folder
  QString sheetName;  // "Riepilogo Clienti"
  std::vector<ExportColumn> columns;
  QString helpTitle, helpText;
  // A view: the records it lists, numbered ("N.") in reading order, then sorted by the
  // text of the column named sortColumn, stably, each row moving whole. The records whose
  // values it could not read are told afterwards with notANumberNotice. Without a selector
  // the grid holds every record in storage order.
  RowSelector listed = {};
  const char *sortColumn = nullptr;
  std::function<QString(int records)> notANumberNotice = {};
  // False: the grid is filled by the dialog's own command (a period typed first), not when
  // shown.
  bool fillOnShow = true;
};

// The grid: a view over the dialog's RecordTable ("N." and the data columns), able to
// commit the cell being edited before the export reads it. The accessors give what a
// person sees in a cell.
class ExportGrid : public QTableView {
  Q_OBJECT
public:
  explicit ExportGrid(QWidget *parent);
  RecordTable *table() const { return static_cast<RecordTable *>(model()); }
  int rowCount() const { return table()->rowCount(); }
  int columnCount() const { return table()->columnCount(); }
  QString text(int row, int column) const { return table()->text(row, column); }
  QString headerText(int column) const;
  Qt::ItemFlags flags(int row, int column) const { return table()->flags(table()->index(row, column)); }
  void commitOpenEditor();
};

class ExportDialog : public Form {
  Q_OBJECT
public:
  ExportDialog(ExportConfig config, QWidget *owner = nullptr);

  QFrame *panContainer;
  ExportGrid *grdRecords;
  QFrame *shpSfondo, *shpInfo;
  QLabel *imgLogo, *icoHand, *panInfo;
  PictureButton *cmdEsporta, *cmdGuida, *cmdEsci;

  // The grid column of the data column of that name ("colCliente"), or -1.
  int column(const QString &name) const;

  // Exports the rows that show records, each cell as shown (edits included), once the user
  // confirms. After a failed read: the archive message again, no question, no file.
  void cmdEsportaClick();
  void cmdGuidaClick();
  void cmdEsciClick() { close(); }

protected:
  void FormShow() override;
  // Reads the archive into the grid. An archive that cannot be read to the end, a view's
  // or not, gives the archive message and the designed empty rows, never part of it.
  void fillGrid();

private:
  std::vector<int> fieldsShown() const;

  ExportConfig config_;
  bool readFailed_ = false;  // the grid does not hold the whole archive
};

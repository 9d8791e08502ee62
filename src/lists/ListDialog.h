#pragma once
// The base of every list dialog: the find dialogs (a page of filter fields, "Cerca",
// then the page of the records found) and the lists filled when they are shown (the
// follow-up and low-stock lists, which open on the page of records). A concrete dialog
// is a ListDialogConfig: archive, filters, row format, texts and the loader that writes
// the chosen record into the caller.
#include <QFrame>
#include <QListView>
#include <vector>

#include "lists/ListSearch.h"
#include "lists/RecordTable.h"
#include "ui/Controls.h"
#include "ui/Edit.h"
#include "ui/Form.h"

// Writes the chosen record (read whole) into the caller: the record, its 1-based
// position and the trimmed caller tag of lblMemory. ForRecord<TCliente>(...) turns a
// handler of the record type into one.
using RecordLoader = std::function<void(const RecordBuffer &record, int position, const QString &tag)>;

// The loader of a dialog with several callers: the handler of the first tag equal to the
// caller's (letter case included); an unknown tag writes nothing.
RecordLoader LoaderByTag(std::vector<std::pair<QString, RecordLoader>> handlers);

// A filter field of a find dialog: its control name, the caption above it and the
// record field it searches.
struct FilterField {
  const char *name;  // "txtCognome"
  QString label;     // "Cognome Cliente:"
  int field;         // ClienteFields::Cognome
};

// The order of the rows: by their text, or as the archive holds them (the pending lists).
enum class RowOrder { Sorted, Archive };

// Tab orders of the list page, by control name: a find dialog's, and a pending list's,
// which goes from the find field to the list and leaves "Trova" for the end.
inline const std::vector<const char *> kTabTrova = {"txtTrova", "btnTrova", "lstRecords", "btnStampa", "btnChiudi"};
inline const std::vector<const char *> kTabRiepilogo = {"txtTrova", "lstRecords", "btnStampa", "btnTrova",
                                                        "btnChiudi"};

// Where the filter fields stand: the first eight in two columns (odd orders left, even
// right) and the rest each across both, or every one in the two columns.
enum class FilterLayout { RestAcross, TwoColumns };

struct ListDialogConfig {
  QString caption;
  ArchiveType archive;
  RowFormat row;
  // A find dialog's filter fields, in the order of the Enter chain (the last leads back to
  // the first); the page holds ten. None: the list is filled when shown, with the records
  // `listed` chooses, or with no row but the archive message when the archive cannot be
  // read to the end.
  std::vector<FilterField> filters;
  RowSelector listed;
  QString leadText;  // of lblTrovate: "Il presente riepilogo contiene "; empty: no count shown
  QString title;     // of the printout
  RecordLoader load;
  // The warning after a list whose selector counted values that are not numbers as 0,
  // given how many records were affected.
  std::function<QString(int records)> notANumberNotice = {};
  RowOrder order = RowOrder::Sorted;
  FilterLayout filterLayout = FilterLayout::RestAcross;
  // The tab order of the list page (a dialog's own controls included). The filter page's
  // runs through the filters, then "Chiudi", then "Cerca".
  std::vector<const char *> tabOrder = kTabTrova;
};

// The list of rows: a view over a one-column RecordTable of Courier New rows, each carrying
// its record position, in the order they are given. A double-click anywhere in it (on a
// row or not) emits doubleClickedAnywhere(). Forms that are not list dialogs (the
// summaries) use it too.
class RowList : public QListView {
  Q_OBJECT
public:
  explicit RowList(QWidget *parent);
  // Rows wider than the list (itemWidth) scroll sideways.
  void setRows(const std::vector<ListRow> &rows, int fontSize = 12, int itemWidth = 1600);
  void clear() { setRows({}); }
  int count() const { return table_->rowCount(); }
  QString text(int row) const { return table_->text(row, 0); }
  QStringList rowTexts() const;
  // The selected row, -1 when none.
  int selectedRow() const;
  // Makes a row the current and only selected one; -1: none current.
  void setCurrentRow(int row);
  void scrollToRow(int row) { scrollTo(table_->index(row, 0)); }
  // Where a row stands in the viewport.
  QRect rowRect(int row) const { return visualRect(table_->index(row, 0)); }
  // The record position of a row.
  int position(int row) const { return table_->position(row); }
  // The quick find of TrovaInLista from the selected row, with the find text remembered
  // by the caller; the row found is selected and scrolled to. An empty list gets the
  // message "Ricerca non applicabile..." instead.
  void trova(const QString &text, QString &lastText);

signals:
  void doubleClickedAnywhere();

protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  RecordTable *table_;
};

class ListDialog : public Form {
  Q_OBJECT
public:
  ListDialog(ListDialogConfig config, QWidget *owner = nullptr);

  // The filter page; null in a list filled when shown.
  QFrame *panAvvio = nullptr;
  QLabel *imgSpiega = nullptr, *lblRigo04 = nullptr, *lblRigo05 = nullptr, *lblRigo06 = nullptr;
  // The waiting notice: a mouse press on "Cerca" shows it (its keys never do); it stays
  // through a search that cannot read the archive and goes with the filter page, or when
  // the dialog closes.
  QLabel *lblAttendere = nullptr;
  Button *btnCerca = nullptr, *btnAnnulla = nullptr;
  std::vector<Edit *> filterFields;  // in the order of the configuration
  std::vector<QLabel *> filterLabels;
  // The result page.
  QFrame *panContainer;
  QLabel *imgLogo, *imgLente;
  QLabel *lblRigo01, *lblRigo02, *lblRigo03;
  Edit *txtTrova;
  Button *btnTrova;
  RowList *lstRecords;
  Button *btnStampa, *btnChiudi;
  QLabel *lblTrovate;
  // State.
  QLabel *lblConta, *lblMemory;

  // The filter field of that name ("txtCognome"), or null.
  Edit *filterField(const QString &name) const;

  void btnCercaMouseDown();
  // The search over the filters' texts; an archive it cannot read to the end gives the
  // archive message and the filter page stays.
  void btnCercaClick();
  virtual void btnTrovaClick();
  void btnStampaClick();
  virtual void lstRecordsDblClick();

protected:
  void FormShow() override;
  void FormClose() override;
  // The tab orders are set as the dialog shows, once a dialog's own controls exist.
  void showEvent(QShowEvent *event) override;
  // A dialog whose archive is chosen inside it (a year's archive) names it before its search.
  void setArchivio(const QString &fileName) { config_.archive.fileName = fileName; }

private:
  bool isFindDialog() const { return panAvvio != nullptr; }
  void buildFilterPage();
  void buildResultPage(QWidget *page);
  void showRows(std::vector<ListRow> rows);

  ListDialogConfig config_;
  QString lastFind_;  // lower-cased text of the last quick find
};

// Every export dialog over an archive it cannot read: the archive message, the designed
// empty rows (never part of an archive shown as the archive), and "Esporta" writes nothing
// and gives the archive message again, not the spreadsheet's failure.
#include <QDir>
#include <functional>
#include <memory>

#include "app/Forms.h"
#include "common/Archive.h"
#include "registries/RegistryExports.h"
#include "salesdocs/TfrmExpDDT_PB.h"
#include "salesdocs/TfrmExpPreventivi.h"
#include "salesdocs/TfrmExpPreventivi_PB.h"
#include "schedule/TfrmScadenzario.h"
#include "schedule/VisteScadenzario.h"
#include "support/AppTest.h"
#include "ListFixtures.h"
#include "tyres/TfrmExpPneumatici.h"
#include "tyres/TfrmExpRicevutePne.h"
#include "warehouse/TfrmExpMagazzino.h"
#include "worksheets/TfrmExpLavoro.h"
#include "worksheets/TfrmLavoro.h"

namespace {

// One export dialog under test: its class name for the trace, the file it reads, and a factory
// that builds a fresh dialog each time it is called, so a case never reuses a dialog from an
// earlier one.
struct Esportazione {
  const char *dialog;
  const char *archive;  // in the program folder
  std::function<std::unique_ptr<ExportDialog>()> open;
};

// Lets each table row name its dialog type once; the factory returns the ExportDialog base, so
// grdRecords and cmdEsporta are reached the same way for all twelve dialogs.
template <class D>
std::unique_ptr<ExportDialog> Apri() {
  return std::make_unique<D>();
}

// The two yearly names, 2020.lav and 2025.sca, are the same files the fixture constructor writes
// into the editors' lblFile.
const std::vector<Esportazione> kEsportazioni = {
    {"TfrmExpClienti", "Clienti.pro", Apri<TfrmExpClienti>},
    {"TfrmExpFornitori", "Fornitori.pro", Apri<TfrmExpFornitori>},
    {"TfrmExpFlotta", "Flotta_Automezzi.pro", Apri<TfrmExpFlotta>},
    {"TfrmExpMagazzino", "Magazzino.pro", Apri<TfrmExpMagazzino>},
    {"TfrmExpLavoro", "2020.lav", Apri<TfrmExpLavoro>},
    {"TfrmExpScadenzario", "2025.sca", Apri<TfrmExpScadenzario>},
    {"TfrmExpPneumatici", "Pneumatici_in_Deposito.pro", Apri<TfrmExpPneumatici>},
    {"TfrmExpRicevutePne", "Preventivi_Pneumatici.pro", Apri<TfrmExpRicevutePne>},
    {"TfrmExpPreventivi", "Archivio_Preventivi.pro", Apri<TfrmExpPreventivi>},
    {"TfrmExpDDT", "Archivio_DDT.pro", Apri<TfrmExpDDT>},
    {"TfrmExpPreventivi_PB", "Preventivi_30_Voci.pro", Apri<TfrmExpPreventivi_PB>},
    {"TfrmExpDDT_PB", "DDT_30_Voci.pro", Apri<TfrmExpDDT_PB>},
};

// How the archive cannot be read.
enum class Guasto { Cartella, SolaLettura, InUsoAltrove };

class EsportaArchivioIlleggibileTest : public AppTest {
protected:
  EsportaArchivioIlleggibileTest() {
    // The yearly archives are the ones their editors have open.
    forms().frmLavoro->lblFile->setText(programFile("2020.lav"));
    forms().frmScadenzario->lblFile->setText(programFile("2025.sca"));
  }
  // The loop resets the lock timeout at the end of each case, but a failed ASSERT returns from the
  // test body and skips that step, so the destructor resets it again.
  ~EsportaArchivioIlleggibileTest() override { TArchivio::setLockTimeoutForTests(-1); }

  // Hidden files are listed as well, so a leftover temporary file beside the spreadsheet counts as
  // written output just like a finished one.
  QStringList spreadsheets() const { return QDir(folder.path()).entryList({"*.xls*"}, QDir::Files | QDir::Hidden); }
};

TEST_F(EsportaArchivioIlleggibileTest, EveryExportShowsTheArchiveMessageNoRowsAndExportsNothing) {
  // Three failures times twelve dialogs gives thirty-six cases in one test; each case builds its
  // own broken archive and removes it at the end, so no case sees another's file.
  for (const Guasto guasto : {Guasto::Cartella, Guasto::SolaLettura, Guasto::InUsoAltrove}) {
    for (const Esportazione &e : kEsportazioni) {
      SCOPED_TRACE(std::string(e.dialog) + " guasto " + std::to_string(int(guasto)));
      // Only this case's messages must be seen by the expectations below.
      messages.shown.clear();
      const QString path = programFile(e.archive);
      std::unique_ptr<TArchivio> altraCopia;
      std::unique_ptr<ReadOnlyFile> solaLettura;
      // A folder with the archive's name: the path exists but is no file to read.
      if (guasto == Guasto::Cartella) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(e.archive));
      } else {
        // Records of zero bytes: a grid that showed them would number its rows.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, '\0'));
      }
      if (guasto == Guasto::SolaLettura) solaLettura = std::make_unique<ReadOnlyFile>(path);
      if (guasto == Guasto::InUsoAltrove) {
        // The timeout is set before the second copy opens the archive, and that copy stays open
        // until the cleanup, so the dialog meets an archive that another copy holds.
        TArchivio::setLockTimeoutForTests(20);
        altraCopia = std::make_unique<TArchivio>(path, 1);
        ASSERT_TRUE(altraCopia->ApriArchivio());
      }
      // Taken before the dialog opens, so the final comparison covers both the read on opening and
      // the click on Esporta.
      const QByteArray before = FileBytes(path);

      std::unique_ptr<ExportDialog> dialog = e.open();
      drive::activate(dialog.get());
      // Opening alone must give exactly one message, the archive failure.
      EXPECT_EQ(shownTexts(), std::vector<QString>{ArchiveFailureMessage});
      ASSERT_EQ(dialog->grdRecords->rowCount(), 10) << "the designed rows";
      for (int row = 0; row < 10; ++row)
        for (int column = 0; column < dialog->grdRecords->columnCount(); ++column)
          EXPECT_EQ(dialog->grdRecords->text(row, column), "") << row << "," << column;

      drive::click(dialog->cmdEsporta);
      // Instead of the export question, Esporta repeats the archive message, so the list holds
      // exactly two copies of the same text.
      EXPECT_EQ(shownTexts(), (std::vector<QString>{ArchiveFailureMessage, ArchiveFailureMessage}));
      EXPECT_TRUE(spreadsheets().isEmpty()) << spreadsheets().join(' ').toStdString();
      EXPECT_TRUE(shell.opened.empty());
      EXPECT_EQ(FileBytes(path), before) << "the archive stays as it was";
      if (solaLettura) {
        EXPECT_TRUE(solaLettura->unchanged());
      }

      // The dialog and the other copy are released before the file is removed, so neither still
      // holds it open; owner read and write are restored so a read-only file can be deleted; both
      // removals run because only one applies, file or folder.
      dialog.reset();
      altraCopia.reset();
      TArchivio::setLockTimeoutForTests(-1);
      QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
      QFile::remove(path);
      QDir(path).removeRecursively();
    }
  }
}

}  // namespace

/*
 * Lists the help chapters and lays them out as a report for the PDF user guide. Capitoli pairs
 * each title with the function that gives its text. Impaginazione turns that list into a title
 * band followed by two data bands per chapter, calling each text function as it goes. Crea builds
 * that layout, prepares it and exports it to a PDF file.
 */
#include "app/UserGuide.h"

#include "app/HelpTexts.h"
#include "common/Text.h"
#include "einvoice/GuidaFattureXML.h"
#include "registries/RegistryHelpTexts.h"
#include "salesdocs/GuidaPreventivi.h"
#include "report/Output.h"
#include "report/Prepare.h"
#include "schedule/GuidaScadenzario.h"
#include "tyres/GuidaPneumatici.h"
#include "warehouse/WarehouseHelpTexts.h"
#include "worksheets/GuidaLavoro.h"

namespace GuidaUtente {

using namespace report;

// Chapter order here is the order in the PDF; the export pages, which share one text function
// taking an archive, are wrapped in lambdas that supply that archive.
std::vector<Capitolo> Capitoli() {
  using GuidaRegistri::Archivio;
  return {
      {HelpTexts::kTitoloAvvio, HelpTexts::Avvio},
      {GuidaRegistri::kTitoloClienti, GuidaRegistri::Clienti},
      {GuidaRegistri::kTitoloExpClienti, [] { return GuidaRegistri::Esportazione(Archivio::Clienti); }},
      {GuidaRegistri::kTitoloFornitori, GuidaRegistri::Fornitori},
      {GuidaRegistri::kTitoloExpFornitori, [] { return GuidaRegistri::Esportazione(Archivio::Fornitori); }},
      {GuidaRegistri::kTitoloFlotta, GuidaRegistri::Flotta},
      {GuidaRegistri::kTitoloExpFlotta, [] { return GuidaRegistri::Esportazione(Archivio::Flotta); }},
      {GuidaMagazzino::kTitoloMagazzino, GuidaMagazzino::Magazzino},
      {GuidaMagazzino::kTitoloEsportazione, GuidaMagazzino::Esportazione},
      {GuidaMagazzino::kTitoloInventario, GuidaMagazzino::Inventario},
      {GuidaLavoro::kTitolo, GuidaLavoro::Testo},
      {GuidaLavoro::kTitoloEsporta, GuidaLavoro::Esporta},
      {GuidaLavoro::kTitoloRiepilogo, GuidaLavoro::Riepilogo},
      {GuidaScadenzario::kTitoloEditor, GuidaScadenzario::Editor},
      {GuidaScadenzario::kTitoloViste, GuidaScadenzario::Viste},
      {GuidaScadenzario::kTitoloEsporta, GuidaScadenzario::Esporta},
      {GuidaPneumatici::kTitoloDeposito, GuidaPneumatici::Deposito},
      {GuidaPneumatici::kTitoloEsporta, GuidaPneumatici::Esporta},
      {GuidaPreventivi::kTitolo, GuidaPreventivi::Testo},
      {GuidaPreventivi::kTitoloEsporta, GuidaPreventivi::Esporta},
      {GuidaPreventivi::kTitoloEsportaDDT, GuidaPreventivi::EsportaDDT},
      {GuidaPreventivi::kTitoloEsportaDDTBrevi, GuidaPreventivi::EsportaDDTBrevi},
      {GuidaPreventivi::kTitoloEsporta, GuidaPreventivi::EsportaPreventiviBrevi},
      {GuidaPneumatici::kTitoloPreventivi, GuidaPneumatici::Preventivi},
      {GuidaPneumatici::kTitoloEsportaPreventivi, GuidaPneumatici::EsportaPreventivi},
      {GuidaFattureXML::kTitolo, GuidaFattureXML::Testo},
      {GuidaFattureXML::kTitoloEsporta, GuidaFattureXML::Esporta},
      {GuidaFattureXML::kTitoloRiepilogo, GuidaFattureXML::Riepilogo},
      {GuidaFattureXML::kTitoloStatistiche, GuidaFattureXML::Statistiche},
  };
}

namespace {
const QColor kCremisi(0xDC, 0x14, 0x3C);  // the help dialog's title colour
// Colour of the program name in the title band.
const QColor kBlu(0x00, 0x00, 0x8B);
}  // namespace

Report Impaginazione() {
  Report guida;
  guida.name = QStringLiteral("Guida");
  // A4 portrait with a margin of 20 on each side; the printable width sets the width of every
  // object below.
  guida.page = {QPageSize::A4, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20)};
  const double width = guida.page.printableSize().width();

  // The title band holds the program name, the guide title kTitolo and a rule beneath them.
  Band title{BandKind::Title, QStringLiteral("ReportTitle"), 40, false, {}};
  title.objects.push_back(TextObject(QStringLiteral("txtProgramma"), QRectF(0, 0, width, 14),
                                     QStringLiteral("Velmora"), FontSpec::pt(QStringLiteral("Arial"), 24, true), kBlu));
  title.objects.push_back(TextObject(QStringLiteral("txtTitolo"), QRectF(0, 16, width, 10), kTitolo,
                                     FontSpec::pt(QStringLiteral("Arial"), 16, true), kCremisi));
  title.objects.push_back(LineObject(QStringLiteral("linTitolo"), QPointF(0, 30), width, 0.6));
  guida.bands.push_back(title);

  // A chapter: its title band, then its text, which may run over several pages.
  const std::vector<Capitolo> capitoli = Capitoli();
  for (size_t i = 0; i < capitoli.size(); ++i) {
    // Chapters are numbered from 1, so the third chapter's bands and objects are all named by
    // NomeNumerato with 3.
    const int n = int(i) + 1;
    Band heading{BandKind::Data, NomeNumerato(QStringLiteral("Titolo"), n), 0, false, {}, true};
    ReportObject titolo = TextObject(NomeNumerato(QStringLiteral("txtCapitolo"), n), QRectF(0, 6, width, 0),
                                     capitoli[i].titolo, FontSpec::pt(QStringLiteral("Arial"), 14, true), kCremisi);
    titolo.wordWrap = true;
    heading.objects.push_back(titolo);

    Band chapter{BandKind::Data, NomeNumerato(QStringLiteral("Capitolo"), n), 0, true, {}, true};
    ReportObject testo = TextObject(NomeNumerato(QStringLiteral("memCapitolo"), n), QRectF(0, 2, width, 0),
                                    QString(capitoli[i].testo()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                    FontSpec::pt(QStringLiteral("Verdana"), 10));
    testo.wordWrap = true;
    chapter.objects.push_back(testo);
    // Each heading is pushed before its chapter, so every title directly precedes its text.
    guida.bands.push_back(heading);
    guida.bands.push_back(chapter);
  }
  return guida;
}

bool Crea(const QString &path, QString *error) {
  // The layout is built fresh on each call and prepared, then exported with kTitolo and "Velmora"
  // as its title and subject; both the result and *error come from exportPdf.
  return exportPdf(prepare(Impaginazione()), path, {kTitolo, QStringLiteral("Velmora")}, error);
}

}  // namespace GuidaUtente

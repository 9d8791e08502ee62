/*
 * Builds and runs a document editor laid out as an issuer panel, a customer panel, a document
 * panel, pages of five article lines each and a totals footer, all shaped by the FamigliaTrenta
 * value it is given. The constructor must build the widgets before it wires them: the command bar,
 * the header, the pages and the footer first, then the rules, the header buttons, the record
 * binding and the hints, because the later steps find controls by object name. The header fields
 * come from the kTestata table through member pointers, and the settings keys come from
 * kChiaviDitta. Every dialog is opened by its opener's name through the family's table. FormShow
 * loads the issuer data and then blanks the document; FormClose writes that data back.
 */
#include "engines/LineDocumentEditorTrenta.h"

#include <QApplication>
#include <QResizeEvent>
#include <string_view>

#include "common/Clock.h"
#include "common/Dates.h"
#include "common/DocumentoTrentaRecord.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "common/Province.h"
#include "common/Text.h"
#include "dialogs/CheckDialogs.h"
#include "engines/TabelleEditor.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/RegoleLinea.h"
#include "ui/Services.h"

namespace {
using T = LineDocumentEditorTrenta;

// Section of the settings file that holds the kChiaviDitta keys; FormShow reads it and FormClose
// rewrites it.
const QString kSezioneDitta = QStringLiteral("Ditta Emittente");

// How a header field takes its keys (the number and the date as the family says).
enum class Regola {
  Libera,     // anything
  Cifre,      // digits only (VAT numbers)
  Maiuscola,  // trimmed and upper-cased after every typed change (tax codes, IBAN)
  Provincia,  // a province combo, upper-cased when the family says
  Numero,     // the document number
  Data,       // the document date
  Aliquota,   // the VAT rate: typed as an amount, 4 decimals on leaving
};

// The rate and the note stand after the lines, where the family's block puts them.
enum CampoDopoLeLinee { kPercIva = -1, kNote = -2 };

// A header field: its record field (or where it stands after the lines), control, caption,
// panel (0 issuer, 1 customer, 2 document, 3 below the lines), place, the next field of the
// Enter ring and its rule.
struct CampoTestata {
  // A trenta record index, or kPercIva or kNote, which campoDi turns into indices past the lines.
  int campo;
  // Only one of edit and combo is set per row: creaTestata creates a ComboEdit when combo is set
  // and an Edit otherwise, and impostaRegoleTestata works on the combo's inner edit.
  Edit *T::*edit;
  ComboEdit *T::*combo;
  // The name is the object name that findChild, the successor links, the settings keys and
  // kDaSvuotare look up. Its first three letters are swapped for "tit" to name the caption, so
  // "txtDitta" gives "titDitta". An empty caption is replaced by the family's label.
  const char *nome, *etichetta;
  // Indexes the pannelli array in creaTestata; panel 3 is the footer, whose captions stand to the
  // left of the field rather than above it.
  int pannello;
  QRect posto;
  // Looked up only after every header field exists, so a row may name a field that comes later, as
  // txtNote naming txtDitta closes the ring.
  const char *successivo;
  Regola regola = Regola::Libera;
};

// In tab order; Enter runs round the 23 fields from the issuer name through the notes,
// and from the rate to the notes.
const CampoTestata kTestata[] = {
    {trenta::Ditta, &T::txtDitta, nullptr, "txtDitta", "Ditta emittente:", 0, {10, 20, 230, 22}, "txtViaDitta"},
    {trenta::ViaDitta, &T::txtViaDitta, nullptr, "txtViaDitta", "Via e numero civico:", 0, {10, 62, 302, 22},
     "txtCapDitta"},
    {trenta::CapDitta, &T::txtCapDitta, nullptr, "txtCapDitta", "CAP:", 0, {10, 104, 70, 22}, "txtCittaDitta"},
    {trenta::CittaDitta, &T::txtCittaDitta, nullptr, "txtCittaDitta", "Città:", 0, {86, 104, 168, 22},
     "txtProvDitta"},
    {trenta::ProvDitta, nullptr, &T::txtProvDitta, "txtProvDitta", "Prov.", 0, {260, 104, 52, 22}, "txtIvaDitta",
     Regola::Provincia},
    {trenta::IvaDitta, &T::txtIvaDitta, nullptr, "txtIvaDitta", "Partita IVA:", 0, {10, 146, 100, 22},
     "txtCodFiscDitta", Regola::Cifre},
    {trenta::CodFiscDitta, &T::txtCodFiscDitta, nullptr, "txtCodFiscDitta", "Codice fiscale:", 0,
     {142, 146, 152, 22}, "txtLibero01", Regola::Maiuscola},
    {trenta::Libero01, &T::txtLibero01, nullptr, "txtLibero01", "Campo libero 1:", 0, {10, 188, 146, 22},
     "txtLibero02"},
    {trenta::Libero02, &T::txtLibero02, nullptr, "txtLibero02", "Campo libero 2:", 0, {162, 188, 150, 22},
     "txtCliente"},
    {trenta::Cliente, &T::txtCliente, nullptr, "txtCliente", "Cognome e nome o ragione sociale cliente:", 1,
     {10, 20, 282, 22}, "txtViaCliente"},
    {trenta::ViaCliente, &T::txtViaCliente, nullptr, "txtViaCliente", "Via e numero civico:", 1, {10, 62, 312, 22},
     "txtCapCliente"},
    {trenta::CapCliente, &T::txtCapCliente, nullptr, "txtCapCliente", "CAP:", 1, {10, 104, 70, 22},
     "txtCittaCliente"},
    {trenta::CittaCliente, &T::txtCittaCliente, nullptr, "txtCittaCliente", "Città:", 1, {86, 104, 178, 22},
     "txtProvCliente"},
    {trenta::ProvCliente, nullptr, &T::txtProvCliente, "txtProvCliente", "Prov.", 1, {270, 104, 52, 22},
     "txtIvaCliente", Regola::Provincia},
    {trenta::IvaCliente, &T::txtIvaCliente, nullptr, "txtIvaCliente", "Partita IVA:", 1, {10, 146, 100, 22},
     "txtCodFiscCliente", Regola::Cifre},
    {trenta::CodFiscCliente, &T::txtCodFiscCliente, nullptr, "txtCodFiscCliente", "Codice fiscale:", 1,
     {142, 146, 152, 22}, "txtRiferimenti", Regola::Maiuscola},
    {trenta::Riferimenti, &T::txtRiferimenti, nullptr, "txtRiferimenti", "Riferimenti:", 1, {10, 188, 192, 22},
     "txtNumFatt"},
    {trenta::NumFatt, &T::txtNumFatt, nullptr, "txtNumFatt", "", 2, {10, 20, 130, 22}, "txtData", Regola::Numero},
    {trenta::Data, &T::txtData, nullptr, "txtData", "Data emissione:", 2, {150, 20, 118, 22}, "txtPagamento",
     Regola::Data},
    {trenta::Pagamento, &T::txtPagamento, nullptr, "txtPagamento", "Pagamento:", 2, {10, 62, 290, 22}, "txtBanca"},
    {trenta::Banca, &T::txtBanca, nullptr, "txtBanca", "Banca d'appoggio:", 2, {10, 104, 290, 22}, "txtIban"},
    {trenta::Iban, &T::txtIban, nullptr, "txtIban", "IBAN:", 2, {10, 146, 290, 22}, "txtNote", Regola::Maiuscola},
    {kPercIva, &T::txtPercIva, nullptr, "txtPercIva", "IVA:", 3, {210, 24, 64, 22}, "txtNote",
     Regola::Aliquota},
    {kNote, &T::txtNote, nullptr, "txtNote", "NOTE:", 3, {70, 64, 620, 22}, "txtDitta"},
};

// The issuer data and the terms kept in the settings file, key by key.
struct ChiaveDitta {
  const char *chiave;
  const char *nome;  // the header field
};
// FormShow and FormClose both walk all 13 entries, so a key added here is read and written in the
// same rewrite.
const ChiaveDitta kChiaviDitta[] = {
    {"Nome", "txtDitta"},         {"Indirizzo", "txtViaDitta"},          {"CAP", "txtCapDitta"},
    {"Comune", "txtCittaDitta"},  {"Provincia", "txtProvDitta"},         {"Partita IVA", "txtIvaDitta"},
    {"Codice Fiscale", "txtCodFiscDitta"}, {"Campo Libero 1", "txtLibero01"}, {"Campo Libero 2", "txtLibero02"},
    {"Pagamento", "txtPagamento"}, {"Banca Appoggio", "txtBanca"},        {"Iban", "txtIban"},
    {"Aliquota Iva", "txtPercIva"},
};


// What New, the lists and browsing empty; the issuer data, the terms and the rate stay.
const char *const kDaSvuotare[] = {"txtNumFatt",      "txtData",         "txtCliente",       "txtViaCliente",
                                   "txtCapCliente",   "txtCittaCliente", "txtProvCliente",   "txtIvaCliente",
                                   "txtCodFiscCliente", "txtRiferimenti", "txtNote"};

// Set only on the arrows that move, in creaPagine.
const QString kHintAvanti = QStringLiteral("Visualizza i prossimi cinque articoli.");
const QString kHintIndietro = QStringLiteral("Visualizza i cinque articoli precedenti.");

// Appends one letter per page, page 1 giving 'A': NomePagina("imgAvanti_", 2) is "imgAvanti_B".
// The page must be 1 or more.
QByteArray NomePagina(const char *prefix, int pagina) { return QByteArray(prefix) + char('A' + pagina - 1); }

// A blue emblem of the symbol, drawn at the box's size, inside a picture button placed under the
// name; both the bar and the header buttons are made this way.
PictureButton *Pulsante(QWidget *parent, const char *name, const QString &symbol, const QRect &box) {
  return place(new PictureButton(parent, Pictures::emblem(symbol, Pictures::kBlue, box.size())), name, box);
}
}  // namespace

// The panels come from creaTestata, so creaPiede must run after it. legaCampi needs the block
// labels, the lines and the totals to exist, and the hints come last so that every named control
// they refer to already exists.
LineDocumentEditorTrenta::LineDocumentEditorTrenta(FamigliaTrenta famiglia, QWidget *owner)
    : BrowseEditor(famiglia.archivio, owner), famiglia_(std::move(famiglia)) {
  setCaption(famiglia_.caption);
  setClientSize(1016, 713, false);
  setPlacement(Placement::Maximised);
  setGradient(QColor(0xFF427AA8), Qt::white);
  // 995 by 692 inside a 1016 by 713 client area; resizeEvent keeps this container centred.
  panContainer_ = place(new QWidget(this), "panContainer", QRect(10, 10, 995, 692));
  // Starts at "1" and is handed to Numerazione::Pronta in cmdNuovoClick.
  lblInizio = stateLabel(panContainer_, "lblInizio");
  lblInizio->setText(QStringLiteral("1"));

  creaBarra(panContainer_);
  creaTestata(panContainer_);
  creaPagine(panContainer_);
  creaPiede();
  impostaRegoleTestata();
  creaPulsantiTestata();
  legaCampi();
  impostaSuggerimenti();

  setErroriArchivio({MessageKind::Warning, MessageKind::Error, MessageKind::Warning});
  // txtData is listed twice: first it must not be empty, then its trimmed text must parse as a
  // date. A date that ParseDate rejects raises the family's dataInesistente message.
  setObbligatori({
      {txtCliente, famiglia_.manca[0]},
      {txtNumFatt, famiglia_.manca[1]},
      {txtData, famiglia_.manca[2]},
      {txtData, famiglia_.dataInesistente, [](const QString &text) { return ParseDate(Trim(text)).has_value(); }},
  });
  setPrimoCampo(txtCliente);
  // Tab follows the screen: the header, the lines, then what stands below them.
  QWidget::setTabOrder(linea(kLinee).chkEs, txtPercIva);
  QWidget::setTabOrder(txtPercIva, cmdCalcola);
  QWidget::setTabOrder(cmdCalcola, txtNote);
  QWidget::setTabOrder(txtNote, chkSaldata);
  // The family may gather page 1's exemption boxes after its last line, in an order of its own.
  QWidget *precedente = linea(5).txtPercSconto;
  for (int n : famiglia_.esentiPagina1) {
    QWidget::setTabOrder(precedente, linea(n).chkEs);
    precedente = linea(n).chkEs;
  }
  // Hides every other page, so the document opens on its first five lines.
  mostraPagina(1);
}

// Five groups. The record group holds only "lblPosizione", which creaBarra takes as the place for
// the browse arrows instead of buttons.
std::vector<FamigliaTrenta::GruppoBarra> FamigliaTrenta::BarraCinqueGruppi() {
  return {{"shpNuovo", {"cmdNuovo", "cmdSalva", "cmdTrova", "cmdSospese"}},
          {"shpStampa", {"cmdAnteprima", "cmdStampa", "cmdPDF"}},
          {"shpRecord", {"lblPosizione"}},
          {"shpNumerazione", {"cmdNumerazione", "cmdEsporta"}},
          {"shpEsci", {"cmdGuida", "cmdEsci"}}};
}

// The family's white groups along the top, left to right, spread evenly between 16 from
// each edge of the bar (8 apart for five groups: the record box then stands at 445). Each
// group is 57 high, its commands 8 from its left edge, 3 apart and 6 from its right edge;
// the record box is 224 wide, its arrows round the position. Every group is a background
// of the hint line.
void LineDocumentEditorTrenta::creaBarra(QWidget *parent) {
  // Narrow command buttons are 37 by 39, wide ones 148 by 32.
  const QSize tasto(37, 39), largo(148, 32);
  struct Comando {
    PictureButton *T::*pulsante;
    const char *nome, *simbolo;
    bool largo = false;  // 148 x 32
  };
  const Comando comandi[] = {
      {&T::cmdNuovo, "cmdNuovo", "+"},          {&T::cmdSalva, "cmdSalva", "S"},
      {&T::cmdTrova, "cmdTrova", "⌕"},          {&T::cmdSospese, "cmdSospese", "€"},
      {&T::cmdAnteprima, "cmdAnteprima", "⚲"},  {&T::cmdStampa, "cmdStampa", "Stampa", true},
      {&T::cmdPDF, "cmdPDF", "PDF"},            {&T::cmdNumerazione, "cmdNumerazione", "N.", true},
      {&T::cmdEsporta, "cmdEsporta", "XLS"},    {&T::cmdGuida, "cmdGuida", "?"},
      {&T::cmdEsci, "cmdEsci", "✕"},
  };
  // A name of no command places nothing (the tables' test names it).
  const auto comando = [&](std::string_view nome) -> const Comando * {
    for (const Comando &c : comandi)
      if (c.nome == nome) return &c;
    return nullptr;
  };
  const auto isRecord = [](const FamigliaTrenta::GruppoBarra &gruppo) {
    return gruppo.comandi.size() == 1 && std::string_view(gruppo.comandi[0]) == "lblPosizione";
  };
  const auto larghezza = [&](const FamigliaTrenta::GruppoBarra &gruppo) {
    if (isRecord(gruppo)) return 224;
    // For the five-group bar: cmdNuovo's group is 11 + 4×40 = 171, print 11 + 40 + 151 + 40 = 242,
    // record 224, numbering 11 + 151 + 40 = 202 and exit 11 + 40 + 40 = 91, in all 930.
    int width = 8 + 6 - 3;  // the margins, less the space after the last command
    for (const char *nome : gruppo.comandi)
      if (const Comando *c = comando(nome)) width += (c->largo ? largo : tasto).width() + 3;
    return width;
  };
  const std::vector<FamigliaTrenta::GruppoBarra> &barra = famiglia_.barra;
  int occupato = 0;
  for (const auto &gruppo : barra) occupato += larghezza(gruppo);
  // Integer division drops the remainder: (995 − 32 − 930) / 4 = 8, which leaves the last group 1
  // short of the right margin. A single group gets no spacing.
  const int spazio = barra.size() > 1 ? (parent->width() - 2 * 16 - occupato) / int(barra.size() - 1) : 0;

  int x = 16;
  for (const auto &gruppo : barra) {
    const int width = larghezza(gruppo);
    setHintBackground(placeShape(parent, gruppo.nome, QRect(x, 16, width, 57), Qt::white));
    int at = x + 8;
    // The record group gets the browse arrows and the position box from addFrecce, starting 8
    // inside the group, in place of command buttons.
    if (isRecord(gruppo))
      addFrecce(parent, QPoint(at, 26), {QString(), QString(), QString(), QString()},
                {tasto, {0, 40, 133, 173}, QRect(75, 6, 57, 24)});
    else
      for (const char *nome : gruppo.comandi)
        if (const Comando *c = comando(nome)) {
          const QSize size = c->largo ? largo : tasto;
          // Narrow buttons sit at y 26 and wide ones at 28. The new button is stored through the
          // command's member pointer so that the connections below can reach it.
          this->*c->pulsante =
              Pulsante(parent, c->nome, QString::fromUtf8(c->simbolo), QRect(QPoint(at, c->largo ? 28 : 26), size));
          at += size.width() + 3;
        }
    x += width + spazio;
  }

  connect(cmdNuovo, &QAbstractButton::clicked, this, &T::cmdNuovoClick);
  connect(cmdSalva, &QAbstractButton::clicked, this, &BrowseEditor::cmdSalvaClick);
  connect(cmdNumerazione, &QAbstractButton::clicked, this, &T::cmdNumerazioneClick);
  connect(cmdEsci, &QAbstractButton::clicked, this, &Form::close);
  // Each of these opens the dialog the family's table lists under the button's own name.
  for (PictureButton *apre : {cmdTrova, cmdSospese, cmdEsporta, cmdGuida}) {
    const QString nome = apre->objectName();
    connect(apre, &QAbstractButton::clicked, this, [this, nome] { apriDialogo(nome); });
  }
  // The preview, the print and the PDF show the document as the save would store it:
  // computed first, nothing printed when a value is no number.
  for (PictureButton *stampa : {cmdAnteprima, cmdStampa, cmdPDF}) {
    const QString nome = stampa->objectName();
    // cmdCalcolaClick returns false after warning and focusing the unreadable field, so nothing
    // opens then.
    connect(stampa, &QAbstractButton::clicked, this, [this, nome] {
      if (cmdCalcolaClick()) apriDialogo(nome);
    });
  }
}

void LineDocumentEditorTrenta::creaTestata(QWidget *parent) {
  // The footer panel sits below the pages (which end at y 538) and holds the rate, the notes, the
  // totals and the Saldata box.
  panDitta = place(new QWidget(parent), "panDitta", QRect(10, 80, 322, 218));
  panCliente = place(new QWidget(parent), "panCliente", QRect(338, 80, 332, 218));
  panNumFattura = place(new QWidget(parent), "panNumFattura", QRect(676, 80, 310, 218));
  panPiede_ = place(new QWidget(parent), "panPiede", QRect(10, 546, 976, 92));
  QWidget *const pannelli[] = {panDitta, panCliente, panNumFattura, panPiede_};
  // The selector matches only the panel's object name, so the white fill and the border do not
  // spread to the fields inside.
  for (QWidget *panel : {panDitta, panCliente, panNumFattura})
    panel->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; border: 1px solid #8CA8C8; }")
                             .arg(panel->objectName()));
  const QFont font = designFont("Verdana", 12, true), etichetta = designFont("Verdana", 10);

  for (const CampoTestata &riga : kTestata) {
    QWidget *panel = pannelli[riga.pannello];
    // txtDitta at (10, 20, 230, 22) gets its caption at (10, 3, 270, 16), while txtNote at (70,
    // 64) gets its caption at (20, 67, 48, 16).
    const bool sopra = riga.pannello < 3;  // captions above the header fields, beside the rate and notes
    const QRect titolo = sopra ? QRect(riga.posto.x(), riga.posto.y() - 17, riga.posto.width() + 40, 16)
                               : QRect(riga.posto.x() - 50, riga.posto.y() + 3, 48, 16);
    // The number row and the customer row take their captions from the family; every other row
    // uses its table text.
    const QString caption = riga.regola == Regola::Numero         ? famiglia_.etichettaNumero
                            : riga.campo == trenta::Cliente ? famiglia_.etichettaCliente
                                                            : QString::fromUtf8(riga.etichetta);
    placeLabel(panel, ("tit" + QByteArray(riga.nome).mid(3)).constData(), caption, titolo, etichetta,
               QColor(0xFF00008B));
    if (riga.combo) {
      auto *combo = place(new ComboEdit(panel), riga.nome, riga.posto);
      // Lists the province codes with nothing selected, so the field starts empty.
      combo->setItems(SigleProvince());
      combo->setItemIndex(-1);
      combo->edit()->setFont(font);
      this->*riga.combo = combo;
    } else {
      Edit *edit = place(new Edit(panel), riga.nome, riga.posto);
      edit->setFont(font);
      this->*riga.edit = edit;
    }
  }
  // A tax code of sixteen capitals, the widest included, shows whole in narrower letters.
  for (Edit *codice : {txtCodFiscDitta, txtCodFiscCliente}) codice->setFont(designFont("Tahoma", 11, true));
  placeLabel(panPiede_, "lblPercIva", QStringLiteral("%"), QRect(278, 27, 20, 16), etichetta);
  for (Edit *centrato : {txtNumFatt, txtData, txtPercIva}) centrato->setAlignment(Qt::AlignCenter);

  // One hidden label in the customer panel for each entry of the family's block; legaCampi binds
  // them right after the header fields.
  for (const FamigliaTrenta::Nascosto &nascosto : famiglia_.blocco)
    memBlocco.push_back(stateLabel(panCliente, nascosto.nome));
}

int LineDocumentEditorTrenta::campoDi(int campo) const {
  // The record holds the header fields, then the block, then each column for every line, then the
  // totals. totali is the first index after the lines. With the seven standard columns the lines
  // take 7 × kLinee fields, and with the tyre layout 11 × kLinee.
  const int totali = trenta::PrimoDelBlocco + int(famiglia_.blocco.size()) +
                     int(ColonneLinea(famiglia_.colonne).size()) * kLinee;
  // Matches the order of the tail in legaCampi: the taxable total is at totali, the rate at +1 and
  // the note at +6.
  if (campo == kPercIva) return totali + 1;
  if (campo == kNote) return totali + 6;
  return campo;
}

// Rules, once every field exists to be named as a successor.
void LineDocumentEditorTrenta::impostaRegoleTestata() {
  // Each row is configured on its own, with its capacity taken from the archive field that campoDi
  // gives for the row.
  for (const CampoTestata &riga : kTestata) {
    Edit *edit = riga.combo ? (this->*riga.combo)->edit() : this->*riga.edit;
    QWidget *successivo = findChild<QWidget *>(QString::fromLatin1(riga.successivo));
    FieldRow row{edit, tipoArchivio().fields.at(std::size_t(campoDi(riga.campo))).capacity};
    row.successor = successivo;
    switch (riga.regola) {
      case Regola::Libera: break;
      case Regola::Cifre: row.filter = KeyFilter::Cifre; break;
      case Regola::Maiuscola: row.caseRule = CaseRule::MaiuscoloCodice; break;
      case Regola::Provincia:
        row.caseRule = CaseRule::MaiuscoloCodice;
        row.caseTiming = famiglia_.tempoProvince;
        row.caseAlsoOnExit = riga.campo == trenta::ProvCliente;  // the issuer's is not upper-cased on leaving
        break;
      case Regola::Numero:
        row.capacity = famiglia_.caratteriNumero;
        // The comma sets both at once: a coded number takes code keys and is upper-cased.
        if (famiglia_.numeroCodice) row.filter = KeyFilter::Codici, row.caseRule = CaseRule::MaiuscoloCodice;
        break;
      case Regola::Data:
        row.capacity = famiglia_.caratteriData;
        if (famiglia_.dataDaCalendario) row.filter = KeyFilter::SelezionePicker;
        // When the family keeps Enter in the date field, the date has no successor.
        if (!famiglia_.invioDopoLaData) row.successor = nullptr;
        break;
      case Regola::Aliquota:
        row.successor = nullptr;  // the typed-amount rule moves on Enter after emptying the totals
        row.fixUp = famiglia_.aliquotaInUscita;
        break;
    }
    configureFields({row});
    // A calendar family makes the date read-only and opens the dialog listed under "txtData" from
    // the picker.
    if (riga.regola == Regola::Data && famiglia_.dataDaCalendario) {
      edit->setReadOnly(true);
      edit->setPicker([this] { apriDialogo(QStringLiteral("txtData")); }, true);
    }
    // The typed-amount rule gets the successor that the row dropped, here txtNote, so it can move
    // there after emptying the totals.
    if (riga.regola == Regola::Aliquota) ImpostaImportoDigitato(edit, [this] { svuotaTotali(); }, successivo);
  }
}

void LineDocumentEditorTrenta::creaPulsantiTestata() {
  const auto piccolo = [](QWidget *panel, const char *name, const char *symbol, QPoint at) {
    return Pulsante(panel, name, QString::fromUtf8(symbol), QRect(at, QSize(22, 22)));
  };
  // Each 22 by 22 button stands just right of its field: btnIvaDitta at x 114 follows txtIvaDitta,
  // which ends at 110.
  btnCancDitta = piccolo(panDitta, "btnCancDitta", "✕", {244, 20});
  btnLogo = Pulsante(panDitta, "btnLogo", "Logo", QRect(268, 20, 46, 22));
  btnIvaDitta = piccolo(panDitta, "btnIvaDitta", "✓", {114, 146});
  btnCodFiscDitta = piccolo(panDitta, "btnCodFiscDitta", "✓", {298, 146});
  impCliente = piccolo(panCliente, "impCliente", "↓", {298, 20});
  btnIvaCliente = piccolo(panCliente, "btnIvaCliente", "✓", {114, 146});
  btnCodFiscCliente = piccolo(panCliente, "btnCodFiscCliente", "✓", {298, 146});
  impOggi = piccolo(panNumFattura, "impOggi", "▣", {274, 20});
  // Both the text and the object name come from the family, so the dialog this button opens is
  // found under the family's own name.
  cmdDatiBlocco = place(new Button(famiglia_.testoPulsanteBlocco, panCliente), famiglia_.pulsanteBlocco,
                        QRect(210, 186, 112, 26));

  connect(btnCancDitta, &QAbstractButton::clicked, this, &T::btnCancDittaClick);
  connect(impOggi, &QAbstractButton::clicked, this, &T::impOggiClick);
  // Checks the trimmed text, so surrounding spaces do not fail the check.
  connect(btnIvaDitta, &QAbstractButton::clicked, this,
          [this] { ControllaPartitaIva(this, Trim(txtIvaDitta->text())); });
  connect(btnIvaCliente, &QAbstractButton::clicked, this,
          [this] { ControllaPartitaIva(this, Trim(txtIvaCliente->text())); });
  connect(btnCodFiscDitta, &QAbstractButton::clicked, this,
          [this] { ControllaCodiceFiscale(this, Trim(txtCodFiscDitta->text())); });
  connect(btnCodFiscCliente, &QAbstractButton::clicked, this,
          [this] { ControllaCodiceFiscale(this, Trim(txtCodFiscCliente->text())); });
  for (QAbstractButton *apre : std::initializer_list<QAbstractButton *>{btnLogo, impCliente, cmdDatiBlocco}) {
    const QString nome = apre->objectName();
    connect(apre, &QAbstractButton::clicked, this, [this, nome] { apriDialogo(nome); });
  }
}

void LineDocumentEditorTrenta::creaPagine(QWidget *parent) {
  for (int p = 1; p <= kPagine; ++p) {
    // Every page occupies the same rectangle; mostraPagina keeps only one of them visible.
    QWidget *page = place(new QWidget(parent), NomeNumerato("grpPage", p).constData(), QRect(25, 308, 945, 230));
    page->setStyleSheet(QStringLiteral("QWidget#%1 { background: white; }").arg(page->objectName()));
    grpPage[std::size_t(p - 1)] = page;
    setHintBackground(placePicture(page, NomePagina("titProdotti_", p).constData(),
                                   Pictures::words(QStringLiteral("PRODOTTI E SERVIZI FORNITI"), Qt::white,
                                                   {817, 30}, 14, true, QColor(0xFF2F6DB5)),
                                   {64, 8}));  // the page's title belongs to its background
    // The back arrow of page 1 and the forward arrow of page 6 are grey and do nothing.
    const auto freccia = [page](const QByteArray &name, const char *symbol, int x, bool attiva) {
      const QColor colour = attiva ? QColor(0xFF2E8B57) : Qt::gray;
      auto *arrow = place(new PictureButton(page, Pictures::words(QString::fromUtf8(symbol), colour, {22, 15}, 10)),
                          name.constData(), QRect(x, 16, 22, 15));
      if (!attiva) arrow->setCursor(Qt::ArrowCursor);
      return arrow;
    };
    // The inactive arrows get no hint, no connection and the plain cursor.
    imgIndietro[std::size_t(p - 1)] = freccia(NomePagina("imgIndietro_", p), "◀◀", 20, p > 1);
    imgAvanti[std::size_t(p - 1)] = freccia(NomePagina("imgAvanti_", p), "▶▶", 902, p < kPagine);
    if (p > 1) {
      setHint(imgIndietro[std::size_t(p - 1)], kHintIndietro);
      connect(imgIndietro[std::size_t(p - 1)], &QAbstractButton::clicked, this, [this, p] {
        mostraPagina(p - 1);
        linea(5 * (p - 2) + 1).txtQuant->setFocus();
      });
    }
    if (p < kPagine) {
      setHint(imgAvanti[std::size_t(p - 1)], kHintAvanti);
      connect(imgAvanti[std::size_t(p - 1)], &QAbstractButton::clicked, this, [this, p] {
        mostraPagina(p + 1);
        linea(5 * p + 1).txtQuant->setFocus();
      });
    }
    // Builds this page's lines into linee_, numbering the first one 5(p − 1) + 1.
    CreaPaginaTrenta(page, 5 * (p - 1) + 1, linee_, famiglia_.colonne);
  }
  for (const LineaTrenta &l : linee_) {
    // The line rules get svuotaTotali as their callback, the same callback the rate field gets.
    ImpostaRegoleLineaTrenta(l.controlli(), [this] { svuotaTotali(); }, famiglia_.filtroDescrizione);
    const QString nome = l.impMag->objectName();
    // Opens by the article button's name; that name ends with the line's two digits, which
    // offriQuantita reads back.
    connect(l.impMag, &QAbstractButton::clicked, this, [this, nome] { apriDialogo(nome); });
  }
}

void LineDocumentEditorTrenta::creaPiede() {
  struct Totale {
    QLabel *T::*label;
    const char *nome, *etichetta;
    int x;
  };
  const Totale totali[] = {{&T::txtTotImponibile, "txtTotImponibile", "Tot. imponibile:", 10},
                           {&T::txtTotImposta, "txtTotImposta", "Tot. imposta:", 310},
                           {&T::txtTotIva, "txtTotIva", "Tot. IVA inclusa:", 454},
                           {&T::txtTotEsente, "txtTotEsente", "Tot. esente:", 598},
                           {&T::txtTotFattura, "txtTotFattura", "", 830}};
  for (const Totale &t : totali) {
    // The document total takes the family's caption and shows its value in dark red; the other
    // totals show in black.
    const bool documento = t.label == &T::txtTotFattura;
    const QString etichetta = documento ? famiglia_.etichettaTotale : QString::fromUtf8(t.etichetta);
    placeLabel(panPiede_, ("tit" + QByteArray(t.nome).mid(3)).constData(), etichetta, QRect(t.x, 4, 140, 16),
               designFont("Verdana", 10), QColor(0xFF00008B));
    // The values are right-aligned labels that stay empty until svuotaTotali or the computation
    // writes them.
    QLabel *label = placeLabel(panPiede_, t.nome, QString(), QRect(t.x, 22, 136, 24), designFont("Verdana", 12, true),
                               documento ? QColor(0xFF800000) : Qt::black);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(QStringLiteral("background: #FDF1DA;"));
    this->*t.label = label;
  }
  cmdCalcola = place(new Button(QStringLiteral("Calcola"), panPiede_), "cmdCalcola", QRect(740, 20, 80, 28));
  // The click drops the result; only the print buttons act on it.
  connect(cmdCalcola, &QAbstractButton::clicked, this, [this] { cmdCalcolaClick(); });
  chkSaldata = place(new QCheckBox(famiglia_.etichettaSaldata, panPiede_), "chkSaldata", QRect(710, 64, 150, 22));
  // The hint line on its blue strip at the bottom left.
  placeShape(panContainer_, "shpInfo", QRect(25, 648, 449, 32), QColor(0xFF5770DA));
  panInfo = placeLabel(panContainer_, "panInfo", famiglia_.pronto, QRect(31, 654, 437, 20), designFont("Tahoma", 12),
                       Qt::white);
  setHintLine(panInfo);
}

// Bound in record order, so a stored document is loaded field by field as it is stored,
// but for the lines' amounts, bound after every input of the lines (the exemption boxes
// are stored after them): a load writes what makes a line stale before its amount, and
// the totals after the lines.
void LineDocumentEditorTrenta::legaCampi() {
  // Strips the colon and the spaces: "Ditta emittente:" gives "Ditta emittente".
  const auto didascalia = [](const char *etichetta) { return QString::fromUtf8(etichetta).remove(u':').trimmed(); };
  const auto legaTestata = [&](int campo) {
    for (const CampoTestata &riga : kTestata)
      if (riga.campo == campo)
        lega(campo, findChild<QWidget *>(QString::fromLatin1(riga.nome)),
             riga.regola == Regola::Numero   ? QString(famiglia_.etichettaNumero).remove(u':').trimmed()
             : riga.campo == trenta::Cliente ? QString(famiglia_.etichettaCliente).remove(u':').trimmed()
                                             : didascalia(riga.etichetta));
  };
  // An index with no kTestata row binds nothing.
  for (int campo = 0; campo < trenta::PrimoDelBlocco; ++campo) legaTestata(campo);
  for (std::size_t i = 0; i < memBlocco.size(); ++i)
    lega(trenta::PrimoDelBlocco + int(i), memBlocco[i], QString::fromUtf8(famiglia_.blocco[i].etichetta));
  const int primaLinea = trenta::PrimoDelBlocco + int(memBlocco.size());
  const std::vector<ColonnaLinea> colonne = ColonneLinea(famiglia_.colonne);
  for (const bool risultati : {false, true})
    for (std::size_t colonna = 0; colonna < colonne.size(); ++colonna)
      if (colonne[colonna].risultato == risultati)
        for (int n = 1; n <= kLinee; ++n)
          lega(primaLinea + int(colonna) * kLinee + n - 1, colonne[colonna].controllo(linea(n)),
               QStringLiteral("%1 della linea %2").arg(QString::fromUtf8(colonne[colonna].etichetta)).arg(n));
  // The totals, with the rate after the taxable total as stored, then the note and the flag.
  const int totali = campoDi(kPercIva) - 1;
  const std::pair<QWidget *, QString> coda[] = {
      {txtTotImponibile, QStringLiteral("Tot. imponibile")}, {txtPercIva, QStringLiteral("IVA")},
      {txtTotImposta, QStringLiteral("Tot. imposta")},       {txtTotIva, QStringLiteral("Tot. IVA inclusa")},
      {txtTotEsente, QStringLiteral("Tot. esente")},
      {txtTotFattura, QString(famiglia_.etichettaTotale).remove(u':').trimmed()},
      {txtNote, QStringLiteral("NOTE")},                     {chkSaldata, famiglia_.etichettaSaldata},
  };
  for (std::size_t i = 0; i < std::size(coda); ++i) lega(totali + int(i), coda[i].first, coda[i].second);
}

const std::vector<FamigliaTrenta::Suggerimento> &LineDocumentEditorTrenta::SuggerimentiComuni() {
  // Built once and shared by every editor. "chkEs" and "impMag" name no line; ImpostaSuggerimenti
  // receives kLinee alongside them.
  static const std::vector<FamigliaTrenta::Suggerimento> comuni = {
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"cmdEsci", "Esci da questa schermata di lavoro."},
      {"btnCancDitta", "Cancella i dati della Ditta emittente."},
      {"btnLogo", "Carica il logo della Ditta emittente."},
      {"btnIvaDitta", "Controlla il numero di partita IVA."},
      {"btnIvaCliente", "Controlla il numero di partita IVA."},
      {"btnCodFiscDitta", "Controlla il codice fiscale."},
      {"btnCodFiscCliente", "Controlla il codice fiscale."},
      {"impOggi", "Inserisci la data corrente."},
      {"cmdCalcola", "Effettua il calcolo dei totali."},
      {"chkEs", "Contrassegna come articolo esente da IVA."},
      {"impMag", "Importa i dati dell'articolo dal magazzino."},
  };
  return comuni;
}

// The hints every thirty-line editor gives, then the family's.
void LineDocumentEditorTrenta::impostaSuggerimenti() {
  ImpostaSuggerimenti(*this, SuggerimentiComuni(), kLinee);
  ImpostaSuggerimenti(*this, famiglia_.suggerimenti, kLinee);
}

void LineDocumentEditorTrenta::resizeEvent(QResizeEvent *event) {
  Form::resizeEvent(event);
  // Everything stays centred in the maximised window.
  panContainer_->move(qMax(0, (width() - panContainer_->width()) / 2), qMax(0, (height() - panContainer_->height()) / 2));
}

// The order here is the order of the record's columns. The standard layout has 7 columns and the
// tyre layout 11; only "Importo tot." is marked as a result.
std::vector<LineDocumentEditorTrenta::ColonnaLinea> LineDocumentEditorTrenta::ColonneLinea(ColonneTrenta colonne) {
  const std::vector<ColonnaLinea> prima = {
      {[](const LineaTrenta &l) -> QWidget * { return l.txtQuant; }, "Quantità"},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtCodice; }, "Codice articolo"},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtDesc; }, "Descrizione"}};
  // The four values of the tyre's EU label stand between the description and the price.
  const std::vector<ColonnaLinea> etichetta = {
      {[](const LineaTrenta &l) -> QWidget * { return l.txtConsumo; }, "Consumo"},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtAderenza; }, "Aderenza"},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtRumore; }, "Rumorosità"},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtOnde; }, "Onde nere"}};
  const std::vector<ColonnaLinea> dopo = {
      {[](const LineaTrenta &l) -> QWidget * { return l.txtPrezzo; }, "Prezzo"},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtPercSconto; }, "% Sc."},
      {[](const LineaTrenta &l) -> QWidget * { return l.txtImporto; }, "Importo tot.", true},
      {[](const LineaTrenta &l) -> QWidget * { return l.chkEs; }, "Es."}};
  std::vector<ColonnaLinea> tutte = prima;
  if (colonne == ColonneTrenta::Pneumatico) tutte.insert(tutte.end(), etichetta.begin(), etichetta.end());
  tutte.insert(tutte.end(), dopo.begin(), dopo.end());
  return tutte;
}

QString LineDocumentEditorTrenta::Obbligo(const char *what) {
  // Appends what is missing to the fixed warning text.
  return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

void LineDocumentEditorTrenta::offriQuantita(Edit *quantita, const QString &tag) const {
  const QString testo = Trim(linea(tag.right(2).toInt()).txtQuant->text());
  if (!testo.isEmpty()) quantita->setText(testo);
}

QLabel *LineDocumentEditorTrenta::mem(const QString &nome) const {
  // Finds a block label by its object name and returns nullptr when none matches.
  for (QLabel *label : memBlocco)
    if (label->objectName() == nome) return label;
  return nullptr;
}

// The family's row of the opener; a line's article button ends its row's tag with the
// line's two digits. The opening is announced, then the dialog opens.
void LineDocumentEditorTrenta::apriDialogo(const QString &opener) { ApriDaTabella(*this, famiglia_.aperture, opener); }

// --- pages ---------------------------------------------------------------------------------

int LineDocumentEditorTrenta::paginaVisibile() const {
  // Returns the first page that is not hidden, or 0 when every page is hidden.
  for (int p = 1; p <= kPagine; ++p)
    if (!grpPage[std::size_t(p - 1)]->isHidden()) return p;
  return 0;
}

void LineDocumentEditorTrenta::mostraPagina(int pagina) {
  // The field being edited on a page that goes away completes first.
  const QWidget *focused = QApplication::focusWidget();
  // Only a page other than the one to be shown can hold the focus that must be committed, and at
  // most one page holds it.
  for (int p = 1; p <= kPagine; ++p)
    if (p != pagina && focused && grpPage[std::size_t(p - 1)]->isAncestorOf(focused)) commitFocusedField();
  for (int p = 1; p <= kPagine; ++p) grpPage[std::size_t(p - 1)]->setVisible(p == pagina);
}

// A field that stops the save or the computation: a line field at its page.
void LineDocumentEditorTrenta::vaiAlCampo(QWidget *control) {
  // A header control lies on no page, so the visible page stays as it is.
  for (int p = 1; p <= kPagine; ++p)
    if (grpPage[std::size_t(p - 1)]->isAncestorOf(control)) mostraPagina(p);
  control->setFocus();
}

// --- blank document, numbering, settings --------------------------------------------------

void LineDocumentEditorTrenta::AzzeraScheda() {
  // Clears only the customer and document fields; the issuer data, the terms and the rate stay.
  for (const char *name : kDaSvuotare) scriviIn(findChild<QWidget *>(QString::fromLatin1(name)), QString());
  for (QLabel *label : memBlocco) label->setText(QString());
  for (const LineaTrenta &l : linee_) {
    // The check skips any of these edits that a line does not have.
    for (Edit *edit : {l.txtQuant, l.txtCodice, l.txtDesc, l.txtConsumo, l.txtAderenza, l.txtRumore, l.txtOnde,
                       l.txtPrezzo, l.txtPercSconto})
      if (edit) edit->setText(QString());
    l.txtImporto->setText(QString());
    l.chkEs->setChecked(false);
  }
  svuotaTotali();
  mostraPagina(1);
  chkSaldata->setChecked(false);
  // scriviIn cleared the province combo's text; this also drops its selection.
  txtProvDitta->setItemIndex(-1);
  txtProvCliente->setItemIndex(-1);
  lblPosizione->setText(QString());
  txtCliente->setFocus();
}

void LineDocumentEditorTrenta::svuotaTotali() {
  TotaliTrentaLabel{txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura}.svuota();
}

void LineDocumentEditorTrenta::FormShow() {
  // Each of the thirteen keys goes into its control, empty when absent. The blank document that
  // follows leaves those controls as they are.
  const IniFile ini(ProgramFolder::file(famiglia_.impostazioni().file));
  for (const ChiaveDitta &chiave : kChiaviDitta)
    scriviIn(findChild<QWidget *>(QString::fromLatin1(chiave.nome)),
             ini.ReadString(kSezioneDitta, QString::fromUtf8(chiave.chiave), QString()));
  AzzeraScheda();
}

// Whatever the controls hold is written, the issuer data of a document browsed to as well;
// all thirteen keys in one rewrite, or none (with the family's warning).
void LineDocumentEditorTrenta::FormClose() {
  // Trims every value before it is written.
  std::vector<std::pair<QString, QString>> valori;
  for (const ChiaveDitta &chiave : kChiaviDitta)
    valori.emplace_back(QString::fromUtf8(chiave.chiave),
                        Trim(testoDi(findChild<QWidget *>(QString::fromLatin1(chiave.nome)))));
  ChiudiSalvandoImpostazioni(famiglia_.impostazioni().file, kSezioneDitta, valori, famiglia_.impostazioniNonSalvate);
}

void LineDocumentEditorTrenta::cmdNumerazioneClick() { apriDialogo(QStringLiteral("cmdNumerazione")); }

// Nothing is cleared before the start and the archive have been read.
void LineDocumentEditorTrenta::cmdNuovoClick() {
  // When Pronta rejects the proposal, the return leaves the current document untouched.
  TArchivio file = archivio();
  const Numerazione::Proposta proposta =
      Numerazione::ProssimoNumero(famiglia_.impostazioni(), famiglia_.numerazione, file);
  if (!Numerazione::Pronta(proposta, lblInizio, famiglia_.inizioNonValido)) return;

  AzzeraScheda();
  // Fills in the proposed number and today's date, in the same format impOggiClick uses.
  txtNumFatt->setText(QString::number(proposta.numero));
  txtData->setText(FormatDate(Clock::today()));
  txtCliente->setFocus();
}

bool LineDocumentEditorTrenta::cmdCalcolaClick() {
  // Commits the field being edited first, so a value still being typed counts in the totals.
  commitFocusedField();
  std::vector<ControlliLineaTrenta> linee;
  for (const LineaTrenta &l : linee_) linee.push_back(l.controlli());
  const std::optional<ValoreIllegibile> errore =
      CalcolaLineeTrenta(linee, txtPercIva, {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura});
  if (!errore) return true;
  msg::warning(MessaggioValoreIllegibile(*errore));
  vaiAlCampo(errore->linea == 0 ? static_cast<QWidget *>(txtPercIva)
                                : CampoIllegibile(linee[std::size_t(errore->linea - 1)], errore->campo));
  return false;
}

// --- header buttons --------------------------------------------------------------------------

void LineDocumentEditorTrenta::btnCancDittaClick() {
  // Clears the issuer block only, not the terms or the rate. The province is cleared through its
  // edit's text, without touching the combo's index.
  for (Edit *edit : {txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta->edit(), txtIvaDitta,
                     txtCodFiscDitta, txtLibero01, txtLibero02})
    edit->setText(QString());
  txtDitta->setFocus();
}

// Writes today's date in the same format cmdNuovoClick uses.
void LineDocumentEditorTrenta::impOggiClick() { txtData->setText(FormatDate(Clock::today())); }

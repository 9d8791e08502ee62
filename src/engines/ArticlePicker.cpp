#include "engines/ArticlePicker.h"

#include <algorithm>
#include <deque>

#include "common/ArticoloRecord.h"
#include "common/Numbers.h"
#include "common/Prezzi.h"
#include "common/Text.h"
#include "engines/RigaArticolo.h"
#include "ui/ControlText.h"
#include "ui/FieldTable.h"
#include "ui/Layout.h"
#include "ui/Services.h"

const QString ArticlePicker::kNessunaSelezione = QStringLiteral(
    "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
const QString ArticlePicker::kQuantitaSuperiore = QString::fromUtf8(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
    "la giacenza.");
const QString ArticlePicker::kQuantitaNonValida =
    QString::fromUtf8("Attenzione: indicare la quantità da scaricare con un numero valido.");
const QString ArticlePicker::kGiacenzaNonValida = QString::fromUtf8(
    "Attenzione: la giacenza o il costo dell'articolo in magazzino non sono numeri validi.\n\r\n\r"
    "Correggere la scheda dell'articolo oppure importarlo senza aggiornare la giacenza.");

const QString ArticlePicker::kGiacenzaTroppoLunga = QString::fromUtf8(
    "Attenzione: la nuova giacenza o il nuovo valore dell'articolo non entrano nei campi dell'archivio.\n\r\n\r"
    "Indicare una quantità diversa oppure importare l'articolo senza aggiornare la giacenza.");

const QString ArticlePicker::kQuantitaTroppiDecimali = QString::fromUtf8(
    "Attenzione: la quantità della linea accetta al massimo %1 decimali: non potrebbe indicare la quantità "
    "da scaricare così come è stata digitata.\n\r\n\r"
    "Indicare una quantità con al massimo %1 decimali, così che la giacenza e la linea coincidano.");

namespace {
using A = ArticoloFields;

// The prefix followed by the line's two digits ("linea07"), kept for the whole run: the
// targets hold plain character pointers.
const char *NomeLinea(const char *prefix, int line) {
  static std::deque<QByteArray> names;  // a deque never moves what it holds
  return names.emplace_back(NomeNumerato(prefix, line)).constData();
}

ListDialogConfig Configurazione(const ArticlePickerConfig &config) {
  const ArchiveType archive = ArchiveType::Of<TArticolo>(ArchivioMagazzino);
  ListDialogConfig pagina{config.caption,
                          archive,
                          {{A::Codice, 30}, "  ", {A::Descrizione, 45}, "  Prezzo: ", {A::Prezzo, 15}, "  Giacenza: ",
                           A::Giacenza},
                          FiltriArticolo(config.labelDescrizione),
                          {},
                          "Il presente elenco contiene ",
                          "Riepilogo articoli in magazzino",
                          {}};
  // From the find field to the quantity and the two imports, then the rest.
  pagina.tabOrder = {"txtTrova", "txtQuant", "btnAggiorna", "btnNonAggiornare", "btnStampa", "btnTrova",
                     "lstRecords", "btnChiudi"};
  return pagina;
}

std::vector<FindTarget> Targets(const std::vector<LineaArticolo> &linee) {
  std::vector<FindTarget> targets;
  for (const LineaArticolo &linea : linee) targets.push_back(linea.target);
  return targets;
}

// The line's quantity control when it is empty, so that it would receive the quantity
// taken off the stock; null when the line holds a quantity of its own. (Every picker's
// table of lines is walked whole by a test: each names controls its form has.)
QWidget *QuantitaVuota(const LineaArticolo &linea) {
  QWidget *controllo = ControlOf(linea.target.caller.instance(), linea.quantita);
  return controllo && Trim(ControlText(controllo)).isEmpty() ? controllo : nullptr;
}

// The quantity as the line's field keeps it typed: its exit rule's text ("2" reads "2,00"
// where a line keeps two decimals, "0,375" reads "0,38").
QString ComeScritta(const QWidget *controllo, long double quantita) {
  const QString testo = FormatNumber(quantita);
  const auto *campo = qobject_cast<const Edit *>(controllo);
  return campo ? campo->fixedUp(testo) : testo;
}

// How many decimals the field keeps of a long fraction, by its exit rule.
int DecimaliDelCampo(const QWidget *controllo) {
  return DecimaliScritte(ParseNumber(ComeScritta(controllo, 0.111111111111111L)).value_or(0));
}

// The quantity taken off the stock goes into a line that holds none, as its field keeps
// that quantity typed, so the stock and the line agree; a quantity the line holds stays.
// A discharge of 0 writes nothing: an empty quantity keeps the meaning it had.
void ScriviQuantita(const LineaArticolo &linea, long double scaricata) {
  if (scaricata == 0) return;
  if (QWidget *controllo = QuantitaVuota(linea)) SetControlText(controllo, ComeScritta(controllo, scaricata));
}

// The decimals of the empty line quantity that would not hold `quantita` as typed (its
// exit rule would write another value); nothing when the line holds it or keeps its own.
std::optional<int> DecimaliInsufficienti(const LineaArticolo &linea, long double quantita) {
  const QWidget *controllo = QuantitaVuota(linea);
  if (!controllo || quantita == 0) return std::nullopt;
  if (ParseNumber(ComeScritta(controllo, quantita)) == ParseNumber(FormatNumber(quantita))) return std::nullopt;
  return DecimaliDelCampo(controllo);
}
}  // namespace

std::vector<LineaArticolo> TargetsLinee(const char *prefissoTag, const char *form, QWidget *(*instance)(), int linee,
                                        const std::vector<ColonnaArticolo> &colonne, const char *quantita) {
  std::vector<LineaArticolo> righe;
  for (int linea = 1; linea <= linee; ++linea) {
    std::vector<ControlWrite> writes;
    for (const ColonnaArticolo &colonna : colonne) writes.push_back({NomeLinea(colonna.control, linea), {colonna.field}});
    righe.push_back({{{NomeLinea(prefissoTag, linea), form, instance}, std::move(writes)}, NomeLinea(quantita, linea)});
  }
  return righe;
}

ArticlePicker::ArticlePicker(const ArticlePickerConfig &config, QWidget *owner)
    : ListDialog(Configurazione(config), owner),
      importa_(LoaderFor(ArchiveType::Of<TArticolo>(ArchivioMagazzino), Targets(config.linee))),
      linee_(config.linee),
      dopoImportazione_(config.dopoImportazione),
      quantitaVuotaZero_(config.quantitaVuotaZero) {
  // A click chooses; a double-click does nothing more.
  disconnect(lstRecords, &RowList::doubleClickedAnywhere, this, nullptr);
  connect(lstRecords, &QAbstractItemView::clicked, this, &ArticlePicker::lstRecordsClick);

  lblRigo03->setText("Richiamare i dati di una scheda selezionandola con un clic.");
  lblRigo03->setGeometry(16, 168, 801, 20);
  lstRecords->setGeometry(16, 190, 801, 160);

  const QFont titolo = designFont("Verdana", 10, true), valore = designFont("Verdana", 10);
  const auto dettaglio = [&](const char *titleName, const char *title, const char *name, int y, QLabel *&titleLabel,
                             QLabel *&label) {
    titleLabel = placeLabel(panContainer, titleName, QString::fromUtf8(title), {16, y, 150, 20}, titolo);
    label = placeLabel(panContainer, name, QString(), {170, y, 380, 20}, valore);
  };
  dettaglio("titCodice", "Codice articolo:", "lblCodice", 356, titCodice, lblCodice);
  dettaglio("titDescrizione", "Descrizione:", "lblDescrizione", 378, titDescrizione, lblDescrizione);
  dettaglio("titGiacenza", "Giacenza attuale:", "lblGiacenza", 400, titGiacenza, lblGiacenza);
  titQuant = placeLabel(panContainer, "titQuant", QString::fromUtf8("Quantità da scaricare:"), {580, 356, 237, 20},
                        titolo);
  txtQuant = place(new Edit(panContainer), "txtQuant", {580, 380, 120, 30});
  txtQuant->setFont(designFont("Verdana", 12, true));
  txtQuant->setText("0");
  btnNonAggiornare = place(new Button("Importa articolo senza aggiornare giacenza", panContainer),
                           "btnNonAggiornare", {16, 426, 395, 40});
  btnAggiorna =
      place(new Button("Importa articolo e aggiorna giacenza", panContainer), "btnAggiorna", {422, 426, 395, 40});
  configureFields({{.field = txtQuant,
                    .capacity = 6,
                    .filter = KeyFilter::Importi,
                    .successor = btnAggiorna,
                    .fixUp = FixUpNumero("0")}});

  lblCosto = stateLabel(this, "lblCosto");
  lblValore = stateLabel(this, "lblValore");
  lblPosizione = stateLabel(this, "lblPosizione");
  for (QLabel *label : {lblCosto, lblValore, lblPosizione}) label->setText("0");

  connect(btnAggiorna, &QAbstractButton::clicked, this, &ArticlePicker::btnAggiornaClick);
  connect(btnNonAggiornare, &QAbstractButton::clicked, this, &ArticlePicker::btnNonAggiornareClick);
}

std::optional<TArticolo> ArticlePicker::leggiArticolo(int position) {
  TArchivio archivio(QString::fromLatin1(ArchivioMagazzino), TArticolo::Size);
  TArticolo articolo;
  const bool read = archivio.ApriArchivio() && archivio.LeggiScheda(position, articolo);
  archivio.ChiudiArchivio();
  if (!read) return std::nullopt;
  return articolo;
}

namespace {
// The article shown below the list, with its position.
void MostraArticolo(ArticlePicker &picker, const TArticolo &articolo, int position) {
  picker.lblCodice->setText(articolo.LeggiCampo(A::Codice));
  picker.lblDescrizione->setText(articolo.LeggiCampo(A::Descrizione));
  picker.lblGiacenza->setText(articolo.LeggiCampo(A::Giacenza));
  picker.lblCosto->setText(articolo.LeggiCampo(A::Costo));
  picker.lblValore->setText(articolo.LeggiCampo(A::Valore));
  picker.lblPosizione->setText(QString::number(position));
}
}  // namespace

std::optional<ArticlePicker::Scelto> ArticlePicker::articoloSelezionato(bool avvisa) {
  const int row = lstRecords->selectedRow();
  if (row < 0) {
    if (avvisa) msg::warning(kNessunaSelezione);
    return std::nullopt;
  }
  const int position = lstRecords->position(row);
  const std::optional<TArticolo> articolo = leggiArticolo(position);
  if (!articolo) {
    if (avvisa) msg::warning(ArchiveFailureMessage);
    return std::nullopt;
  }
  MostraArticolo(*this, *articolo, position);
  return Scelto{*articolo, position};
}

// The clicked row's own record; a failed read changes nothing.
void ArticlePicker::lstRecordsClick() { articoloSelezionato(false); }

const LineaArticolo *ArticlePicker::lineaDelTag() const {
  const QString tag = Trim(lblMemory->text());
  const auto linea = std::find_if(linee_.begin(), linee_.end(), [&](const LineaArticolo &riga) {
    return tag == QString::fromUtf8(riga.target.caller.tag);
  });
  return linea == linee_.end() ? nullptr : &*linea;
}

void ArticlePicker::importa(const TArticolo &articolo, int position, long double scaricata) {
  importa_(articolo, position, Trim(lblMemory->text()));
  if (const LineaArticolo *linea = lineaDelTag()) {
    ScriviQuantita(*linea, scaricata);
    if (dopoImportazione_) dopoImportazione_();
  }
  close();
}

// Every failure warns and keeps the dialog open, with nothing written anywhere.
void ArticlePicker::btnAggiornaClick() {
  commitFocusedField();
  // Shown first, so a refusal below speaks of the article on view.
  const std::optional<Scelto> scelto = articoloSelezionato(true);
  if (!scelto) return;
  const auto &[articolo, position] = *scelto;
  if (quantitaVuotaZero_ && Trim(txtQuant->text()).isEmpty()) txtQuant->setText("0");
  const std::optional<long double> quantita = ParseNumber(Trim(txtQuant->text()));
  if (!quantita) return msg::warning(kQuantitaNonValida);
  const std::optional<long double> giacenza = ParseNumber(articolo.LeggiCampo(A::Giacenza));
  if (!giacenza) return msg::warning(kGiacenzaNonValida);
  if (*quantita > *giacenza) return msg::warning(kQuantitaSuperiore);
  // No line would receive the article: its stock is not touched either.
  const LineaArticolo *linea = lineaDelTag();
  if (!linea) {
    close();
    return;
  }
  // The line would show another quantity than the one taken off the stock.
  if (const std::optional<int> decimali = DecimaliInsufficienti(*linea, *quantita))
    return msg::warning(kQuantitaTroppiDecimali.arg(*decimali));
  switch (ScaricaGiacenza(position, *quantita)) {
    case EsitoScarico::Eseguito: return importa(articolo, position, *quantita);
    case EsitoScarico::ErroreArchivio: return msg::warning(ArchiveFailureMessage);
    case EsitoScarico::NumeriNonValidi: return msg::warning(kGiacenzaNonValida);
    case EsitoScarico::NumeroTroppoLungo: return msg::warning(kGiacenzaTroppoLunga);
  }
}

void ArticlePicker::btnNonAggiornareClick() {
  if (const std::optional<Scelto> scelto = articoloSelezionato(true)) importa(scelto->articolo, scelto->posizione);
}

#pragma once
// What the front pages of the 50-line sales documents share: the head (title bar, logo
// 79 x 39 mm from the top-left, the seller, the number and date boxes, the printing time
// between two rules) and the way values are read from the editor. The quote's and the
// transport document's fronts differ only in the title and the number's caption above the
// head, and in their own field tables below it.
#include <QDateTime>
#include <QImage>

#include "report/Layout.h"
#include "ui/ControlText.h"

class QWidget;

namespace FronteDocumento {

extern const QColor kLavanda, kBeige, kMarrone;
inline constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignVCenter;

// An Arial text object, one line, black unless told.
report::ReportObject Testo(const QString &nome, const QRectF &box, const QString &testo, double punti,
                           Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop,
                           const QColor &colore = Qt::black);

// The head's objects: `titolo` centred in the title bar, `numero` before the number box.
void Testata(std::vector<report::ReportObject> &oggetti, const QString &titolo, const QString &numero);

// The foot: the framed privacy note `privacy` and "Pagina 1 di 2".
void Piede(std::vector<report::ReportObject> &oggetti, const QString &privacy);

// Fills the head from the editor: the logo, txtNumero, txtData and the seller, txtOraStampa
// "Stampato e sottoscritto in data " + date + " alle ore " + time of `adesso`, and
// txtCliente, the surname, one blank and the first name.
void CompilaTestata(report::Report &report, const QWidget &editor, const QImage &logo, const QDateTime &adesso);

// Each row's object `nome` gets the trimmed text of the editor's control of that name,
// followed by `dopo` (one blank after an amount).
template <class Righe>
void Riempi(report::Report &report, const QWidget &editor, const Righe &righe, const QString &dopo = {}) {
  for (const auto &riga : righe) report.object(QString::fromLatin1(riga.nome)).setText(TrimmedTextOf(editor, QString::fromLatin1(riga.nome)) + dopo);
}

}  // namespace FronteDocumento

#pragma once
// The help pages of the customer, supplier and vehicle registries and of their
// spreadsheet exports. Paragraphs are separated by an empty line (CR LF CR LF).
#include <QString>

namespace GuidaRegistri {

inline const QString kTitoloClienti = QStringLiteral("Applicazione Anagrafica Clienti.");
inline const QString kTitoloFornitori = QStringLiteral("Anagrafica Fornitori.");
inline const QString kTitoloFlotta = QStringLiteral("Applicazione Parco Automezzi.");
QString Clienti();
QString Fornitori();
QString Flotta();

inline const QString kTitoloExpClienti = QStringLiteral("Esportazione archivio clienti in Microsoft Excel.");
inline const QString kTitoloExpFornitori = QStringLiteral("Esportazione archivio fornitori in Microsoft Excel.");
inline const QString kTitoloExpFlotta =
    QStringLiteral("Esportazione archivio parco automezzi in Microsoft Excel.");
enum class Archivio { Clienti, Fornitori, Flotta };
QString Esportazione(Archivio archivio);

}  // namespace GuidaRegistri

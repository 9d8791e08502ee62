#pragma once
// What every export to Excel asks and tells, word for word as a person reads it: the
// question before exporting, the offer to open the file written, and the failure.
#include <QString>

inline const QString kDomandaEsporta = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti "
    "in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
inline const QString kDomandaApri = QStringLiteral(
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
inline const QString kErroreEsporta = QString::fromUtf8(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");

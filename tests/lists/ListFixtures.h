/*
 * Defines a five-field record of 150 bytes whose layout gives each field's width, and the archive
 * file that holds such records. AccodaSchede appends records to that archive, so the list tests
 * call it before a dialog or search reads the file, and FileBytes returns a file's whole content.
 */
#pragma once
// A small record type and archive for the list and export tests.
#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include "common/Archive.h"
#include "lists/ArchiveType.h"

struct SchedaProvaFields {
  enum Campo { Cognome, Nome, Telefono, Citta, Note, NumeroCampi };
  static constexpr int Size = 150;
  static constexpr RecordLayout<NumeroCampi> Layout{{
      {Cognome, 20}, {Nome, 20}, {Telefono, 15}, {Citta, 30}, {Note, 60},
  }};
};
using TSchedaProva = Record<SchedaProvaFields>;
using P = SchedaProvaFields;

inline const QString kArchivioProve = QStringLiteral("Prove.pro");
inline ArchiveType ArchivioProve() { return ArchiveType::Of<TSchedaProva>(kArchivioProve); }

// Appends one record per entry, its fields in record order.
inline void AccodaSchede(const std::vector<QStringList> &records) {
  TArchivio archive(kArchivioProve, TSchedaProva::Size);
  ASSERT_TRUE(archive.ApriArchivio());
  for (const QStringList &values : records) {
    TSchedaProva record;
    // Entries shorter than the record leave the remaining fields as a new record has them.
    for (int i = 0; i < values.size(); ++i)
      record.ScriviCampo(P::Campo(i), values[i]);
    ASSERT_GT(archive.AccodaScheda(record), 0);
  }
  archive.ChiudiArchivio();
}

inline QByteArray FileBytes(const QString &path) {
  QFile file(path);
  // A file that cannot be opened gives an empty array, just like an empty file.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#pragma once
// What the registry editor tests share: cards written straight into an archive, the
// bytes of files and records, and the global instances of the three editors.
#include <QFile>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/Archive.h"
#include "common/AutomezzoRecord.h"
#include "common/ClienteRecord.h"
#include "common/FornitoreRecord.h"
#include "common/ProgramFolder.h"

inline QByteArray FileBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One card: the fields given, every other field empty.
template <class R>
using CampiScheda = std::vector<std::pair<typename R::Campo, QString>>;

// Appends the cards to the archive of record type R, in order.
template <class R>
void AccodaSchede(const QString &archive, std::initializer_list<CampiScheda<R>> cards) {
  TArchivio file(archive, R::Size);
  ASSERT_TRUE(file.ApriArchivio());
  for (const CampiScheda<R> &card : cards) {
    R record;
    for (const auto &[field, value] : card) record.ScriviCampo(field, value);
    ASSERT_GT(file.AccodaScheda(record), 0);
  }
  file.ChiudiArchivio();
}

// Record n (1-based) of the archive as stored.
template <class R>
R LeggiScheda(const QString &archive, int n) {
  R record;
  TArchivio file(archive, R::Size);
  EXPECT_TRUE(file.ApriArchivio());
  EXPECT_TRUE(file.LeggiScheda(n, record));
  file.ChiudiArchivio();
  return record;
}

// A stored value: the length byte, the bytes, zeros up to the capacity.
inline QByteArray Memorizzato(const QByteArray &value, int capacity) {
  return char(value.size()) + value + QByteArray(capacity - value.size(), '\0');
}

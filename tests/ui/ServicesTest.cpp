// The services: messages as the real boxes would show them, shell opening of paths,
// mail and web links.
#include "support/Harness.h"
#include "ui/Misc.h"
#include "ui/Services.h"

namespace {

class ServicesTest : public UiTest {};

TEST_F(ServicesTest, MessageHelpersShowTheirKindAndKeepTheTextVerbatim) {
  const QString text = "Riga uno\n\rRiga due";
  messages.answerNext(MessageAnswer::Cancel);
  msg::warning(text);
  msg::information(text);
  msg::error(text);
  msg::plain(text);
  messages.answerNext(MessageAnswer::No);
  EXPECT_FALSE(msg::confirm(text));
  EXPECT_TRUE(msg::confirm(text));
  messages.answerNext(MessageAnswer::Cancel);
  EXPECT_TRUE(msg::confirm(text)) << "only No stops";
  const MessageKind kinds[] = {MessageKind::Warning, MessageKind::Information, MessageKind::Error,
                               MessageKind::Plain,   MessageKind::Confirmation, MessageKind::Confirmation,
                               MessageKind::Confirmation};
  ASSERT_EQ(messages.shown.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    EXPECT_EQ(messages.shown[i].kind, kinds[i]) << i;
    EXPECT_EQ(messages.shown[i].text, text) << i;
  }
}

TEST(MessageBoxLook, ButtonsReadInItalian) {
  struct Look {
    MessageKind kind;
    QStringList buttons;
  };
  const Look looks[] = {
      {MessageKind::Plain, {"OK"}},
      {MessageKind::Warning, {"OK", "Annulla"}},
      {MessageKind::Information, {"OK", "Annulla"}},
      {MessageKind::Error, {"OK", "Annulla"}},
      {MessageKind::Confirmation, {QString::fromUtf8("Sì"), "No"}},
  };
  for (const Look &look : looks) EXPECT_EQ(messageButtonCaptions(look.kind), look.buttons) << int(look.kind);
}

TEST(MessageBoxLook, LineBreaksAreNormalisedForDisplayOnly) {
  const struct {
    const char *text, *shown;
  } cases[] = {
      {"a\r\nb", "a\nb"},     {"a\n\rb", "a\nb"},         {"a\rb", "a\nb"},
      {"a\nb", "a\nb"},       {"a\n\r\n\rb", "a\n\nb"},   {"a\r\n\r\nb", "a\n\nb"},
      {"a\n\n\rb", "a\n\nb"}, {"nessuna riga", "nessuna riga"},
  };
  for (const auto &c : cases) EXPECT_EQ(messageDisplayText(c.text), c.shown) << c.text;
}

TEST_F(ServicesTest, OpenHandsTheShellOneAddressAndTellsWhetherItOpened) {
  EXPECT_TRUE(TMisc::Open("\"/tmp/Velmora dati/Fattura n 12.pdf\""));
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile("/tmp/Velmora dati/Fattura n 12.pdf"));
  shell.fails = true;
  EXPECT_FALSE(TMisc::Open("https://www.example.it"));
  EXPECT_EQ(shell.opened.size(), 2u);
}

TEST(UrlFor, PathsMailAndWebLinks) {
  const QString local = "/home/officina/Velmora/Guida utente.pdf";
  const QUrl file = TMisc::UrlFor('"' + local + '"');
  EXPECT_TRUE(file.isLocalFile());
  EXPECT_EQ(file.toLocalFile(), local);
  EXPECT_EQ(TMisc::UrlFor(local), file);

  const QString mails[] = {
      "mailto:info@velmora.it?subject=Software Velmora&body=Salve, desidererei avere le seguenti "
      "informazioni sul software in oggetto:",
      "mailto:officina@example.it",
      "mailto:",
      QString::fromUtf8("mailto:a@b.it?subject=Preventivo n. 5: 100% sconto #2&body=Caro sig. Rossi, ok?"),
  };
  for (const QString &mail : mails) {
    const QUrl url = TMisc::UrlFor('"' + mail + '"');
    EXPECT_TRUE(url.isValid()) << mail.toStdString();
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(QUrl::fromPercentEncoding(url.toEncoded()), mail);
    if (mail.contains('?')) {
      EXPECT_EQ(url.query(QUrl::FullyDecoded), mail.mid(mail.indexOf('?') + 1))
          << "subject and body stay in the query";
    }
    EXPECT_FALSE(url.toEncoded().contains(' ')) << mail.toStdString();
  }

  for (const char *web : {"https://www.example.it", "http://www.example.it/pagina?a=1&b=2"}) {
    EXPECT_EQ(TMisc::UrlFor(web), QUrl(web)) << web;
    EXPECT_EQ(TMisc::UrlFor(web).toString(), web);
  }
}

}  // namespace

// The services: messages as the real boxes would show them, shell opening of paths,
// mail and web links.
#include "support/Harness.h"
#include "support/StandInXdgOpen.h"
#include "ui/Misc.h"
#include "ui/Services.h"

namespace {

// The tests use UiTest's messages and shell members to script answers and to record what was shown
// or opened.
class ServicesTest : public UiTest {};

TEST_F(ServicesTest, MessageHelpersShowTheirKindAndKeepTheTextVerbatim) {
  // The text mixes \n and \r, so a helper that normalised line breaks before recording would fail
  // the text check below.
  const QString text = "Riga uno\n\rRiga due";
  // Each answerNext is taken by the next box shown. This Cancel goes to the warning, and
  // information, error and plain run unscripted.
  messages.answerNext(MessageAnswer::Cancel);
  msg::warning(text);
  msg::information(text);
  msg::error(text);
  msg::plain(text);
  messages.answerNext(MessageAnswer::No);
  EXPECT_FALSE(msg::confirm(text));
  // With no answer scripted, confirm returns true.
  EXPECT_TRUE(msg::confirm(text));
  messages.answerNext(MessageAnswer::Cancel);
  // Cancel still counts as yes: confirm returns false only for No.
  EXPECT_TRUE(msg::confirm(text)) << "only No stops";
  // Seven boxes in call order: the four plain helpers, then the three confirms.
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
  // Only Plain has a single button. Confirmation reads Sì/No and the other kinds OK/Annulla.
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
  // Every \r\n, \n\r and lone \r becomes one \n. For example, "a\n\n\rb" reads as \n then \n\r,
  // giving two breaks, "a\n\nb". The recorded text in the first test keeps the raw form.
  for (const auto &c : cases) EXPECT_EQ(messageDisplayText(c.text), c.shown) << c.text;
}

TEST_F(ServicesTest, OpenHandsTheShellOneAddressAndTellsTheCallerOnlyOfAFailure) {
  int failures = 0;
  // The surrounding double quotes are stripped and the path becomes a file URL with its spaces
  // kept.
  TMisc::Open("\"/tmp/Velmora dati/Fattura n 12.pdf\"", [&] { ++failures; });
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], QUrl::fromLocalFile("/tmp/Velmora dati/Fattura n 12.pdf"));
  EXPECT_EQ(failures, 0);
  // With shell.fails set, both later calls still reach the shell (3 opened in all). Only the call
  // given a callback reports the failure.
  shell.fails = true;
  TMisc::Open("https://www.example.it", [&] { ++failures; });
  TMisc::Open("https://www.example.it");
  EXPECT_EQ(shell.opened.size(), 3u);
  EXPECT_EQ(failures, 1);
  // Open shows no box even on failure; reporting is left to the caller's callback.
  EXPECT_TRUE(messages.shown.empty()) << "Open itself says nothing";
}

// The desktop's opener runs in the background, and how it ends tells whether anything
// opened: a stand-in xdg-open that fails in any way gives exactly one warning, later, from
// the event loop; one that ends well gives none.
TEST_F(ServicesTest, TheDesktopsOpenerWarnsOnceWhenItEndsInFailure) {
  const QString guide = "/tmp/Velmora dati/Guida utente.pdf";
  const struct {
    const char *name;
    QByteArray ending, interpreter;
    bool fails, started;
  } cases[] = {
      {"ends well", "exit 0", "/bin/sh", false, true},
      {"no method available", "exit 3", "/bin/sh", true, true},
      {"killed", "kill -9 $$", "/bin/sh", true, true},
      {"cannot start", "exit 0", "/percorso/che/non/esiste", true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    StandInXdgOpen xdgOpen(c.ending, c.interpreter);
    // OpenOrWarn returns while the opener is still running, so no warning can exist yet.
    TMisc::OpenOrWarn('"' + guide + '"');
    EXPECT_TRUE(messages.shown.empty()) << "nothing is known before the opener ends";
    ASSERT_TRUE(StandInXdgOpen::waitForOpeners());
    EXPECT_EQ(xdgOpen.addresses(), c.started ? QStringList{guide} : QStringList{});
    // Exit 3, a kill and a failed start each give kShellNonAperto exactly once; exit 0 gives
    // nothing.
    EXPECT_EQ(shownTexts(), c.fails ? std::vector<QString>{kShellNonAperto} : std::vector<QString>{});
    for (const ShownMessage &shown : messages.shown) EXPECT_EQ(shown.kind, MessageKind::Warning);
  }
  // OpenOrWarn goes through xdg-open, never through the shell double that Open uses.
  EXPECT_TRUE(shell.opened.empty()) << "the double was not used";
}

// The opener is given a local path as it is, and mail and web links encoded.
TEST_F(ServicesTest, TheDesktopsOpenerIsGivenPathsAsTheyAreAndLinksEncoded) {
  StandInXdgOpen xdgOpen("exit 0");
  TMisc::OpenOrWarn("\"/tmp/Velmora dati/Fattura n° 12.pdf\"");
  TMisc::OpenOrWarn("\"mailto:info@example.it?subject=Software Velmora&body=Salve, città\"");
  TMisc::OpenOrWarn("https://www.example.it/pagina?a=1&b=2");
  ASSERT_TRUE(StandInXdgOpen::waitForOpeners());
  QStringList given = xdgOpen.addresses();
  // The three openers run concurrently and record in any order, so the list is sorted before
  // comparing.
  given.sort();  // the three run side by side
  // The path stays raw, including the degree sign. The web link is passed as given. The mailto
  // link encodes its spaces as %20 and à as UTF-8 %C3%A0, while commas, ?, & and = stay as they
  // are.
  EXPECT_EQ(given, (QStringList{QString::fromUtf8("/tmp/Velmora dati/Fattura n° 12.pdf"), "https://www.example.it/pagina?a=1&b=2",
                                "mailto:info@example.it?subject=Software%20Velmora&body=Salve,%20citt%C3%A0"}));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(UrlFor, PathsMailAndWebLinks) {
  const QString local = "/home/officina/Velmora/Guida utente.pdf";
  // UrlFor strips the surrounding quotes; quoted and unquoted paths give the same local-file URL.
  const QUrl file = TMisc::UrlFor('"' + local + '"');
  EXPECT_TRUE(file.isLocalFile());
  EXPECT_EQ(file.toLocalFile(), local);
  EXPECT_EQ(TMisc::UrlFor(local), file);

  // The cases include a bare "mailto:" and a subject holding %, # and : that must not be read as
  // an escape, a fragment or a port.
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
    // Decoding the encoded form must give back the exact text, so nothing after '#' is lost and no
    // '%' is misread.
    EXPECT_EQ(QUrl::fromPercentEncoding(url.toEncoded()), mail);
    if (mail.contains('?')) {
      EXPECT_EQ(url.query(QUrl::FullyDecoded), mail.mid(mail.indexOf('?') + 1))
          << "subject and body stay in the query";
    }
    EXPECT_FALSE(url.toEncoded().contains(' ')) << mail.toStdString();
  }

  // Web links pass through unchanged: equal to QUrl(web) and printed back verbatim.
  for (const char *web : {"https://www.example.it", "http://www.example.it/pagina?a=1&b=2"}) {
    EXPECT_EQ(TMisc::UrlFor(web), QUrl(web)) << web;
    EXPECT_EQ(TMisc::UrlFor(web).toString(), web);
  }
}

}  // namespace

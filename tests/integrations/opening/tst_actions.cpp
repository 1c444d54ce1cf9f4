#include "integrations/opening/actions.h"
#include "support/fakes/fakeshell.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quib;

class ActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void open_asksTheDesktopFor_data();
    void open_asksTheDesktopFor();
    void open_whatLeadsNowhere_asksNothing_data();
    void open_whatLeadsNowhere_asksNothing();
    void openInEditor_asksForTheFirstOfTheEditors();
    void openInEditor_expandsNoTilde();
    void openInEditor_noPath_asksNothing();
    void pathWithANul_asksNothing();
    void reveal_showsTheThing();
    void reveal_noPath_asksNothing();
    void locationOf_home_isTheGivenOne();
    void pathOf_isWhatBeginsWithASlash_data();
    void pathOf_isWhatBeginsWithASlash();

private:
    FakeOpener m_opener;
    Actions m_actions{m_opener};
};

void ActionsTest::init()
{
    qputenv("HOME", "/home/ada");
    m_opener.asked.clear();
}

void ActionsTest::open_asksTheDesktopFor_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("asked");

    QTest::addRow("a path") << u"/srv/site"_s << u"open /srv/site"_s;
    QTest::addRow("an application bundle")
        << u"/Applications/Notes.app"_s << u"open /Applications/Notes.app"_s;
    QTest::addRow("the root") << u"/"_s << u"open /"_s;
    QTest::addRow("the root twice") << u"//"_s << u"open /"_s;
    QTest::addRow("a path that looks like a host's") << u"//srv/site"_s << u"open /srv/site"_s;
    QTest::addRow("a path with all that addresses escape")
        << u"/tmp/100% #1?\"a b'ü\n-x"_s << u"open /tmp/100% #1?\"a b'ü\n-x"_s;
    QTest::addRow("a path that looks escaped") << u"/tmp/a%20b"_s << u"open /tmp/a%20b"_s;
    QTest::addRow("a path with an address in it")
        << u"/tmp/https://x"_s << u"open /tmp/https://x"_s;
    QTest::addRow("home") << u"~"_s << u"open /home/ada"_s;
    QTest::addRow("below home") << u"~/Documents"_s << u"open /home/ada/Documents"_s;
    QTest::addRow("a tilde further on") << u"/srv/~/x"_s << u"open /srv/~/x"_s;

    QTest::addRow("without a scheme") << u"example.org"_s << u"browse https://example.org"_s;
    QTest::addRow("host and path without a scheme")
        << u"example.org/a/b?c=d#e"_s << u"browse https://example.org/a/b?c=d#e"_s;
    QTest::addRow("host and port") << u"localhost:3000/x"_s << u"browse https://localhost:3000/x"_s;
    QTest::addRow("with a scheme") << u"http://example.org/"_s << u"browse http://example.org/"_s;
    QTest::addRow("escapes stay") << u"https://a.org/%2F%C3%A9?q=%20&r=+"_s
                                  << u"browse https://a.org/%2F%C3%A9?q=%20&r=+"_s;
    QTest::addRow("beyond ASCII") << u"münchen.de/straße"_s
                                  << u"browse https://xn--mnchen-3ya.de/stra%C3%9Fe"_s;
    QTest::addRow("another scheme")
        << u"vscode://file/srv/site"_s << u"browse vscode://file/srv/site"_s;
    QTest::addRow("a scheme without a host") << u"trash:///"_s << u"browse trash:///"_s;
    QTest::addRow("the address of a file") << u"file:///tmp/a%20b"_s << u"open /tmp/a b"_s;
    QTest::addRow("with this computer's name") << u"file://localhost/tmp/a"_s << u"open /tmp/a"_s;
    QTest::addRow("a mail address is taken for a host")
        << u"mailto:ada@example.org"_s << u"browse https://mailto:ada@example.org"_s;
}

void ActionsTest::open_asksTheDesktopFor()
{
    QFETCH(const QString, target);

    m_actions.open(target);

    QTEST(m_opener.asked.join(u'|'), "asked");
}

void ActionsTest::open_whatLeadsNowhere_asksNothing_data()
{
    QTest::addColumn<QString>("target");

    QTest::addRow("nothing") << QString();
    QTest::addRow("a blank") << u" "_s;
    QTest::addRow("a blank within") << u"example.org/a b"_s;
    QTest::addRow("a blank in front of a scheme") << u" https://example.org"_s;
    QTest::addRow("a blank in front of a path") << u" /srv"_s;
    QTest::addRow("a line's end") << u"https://example.org\n"_s;
    QTest::addRow("a scheme alone") << u"https://"_s;
    QTest::addRow("no host") << u"https:///path"_s;
    QTest::addRow("no scheme") << u"://example.org"_s;
    QTest::addRow("a scheme that starts with a digit") << u"1x://example.org"_s;
    QTest::addRow("only a question") << u"?a://b"_s;
    QTest::addRow("a broken escape") << u"https://example.org/%zz"_s;
    QTest::addRow("a port that is none") << u"example.org:abc"_s;
    QTest::addRow("the address of no file") << u"file://"_s;
    QTest::addRow("the address of a file without a root") << u"file:file://x"_s;
    QTest::addRow("a file elsewhere") << u"file://server/share"_s;
    QTest::addRow("a NUL in a path below home") << u"~/a\0b"_s;
    QTest::addRow("a NUL in an address") << u"example.org/a\0b"_s;
    QTest::addRow("an escaped NUL in the address of a file") << u"file:///srv/a%00b"_s;
}

void ActionsTest::open_whatLeadsNowhere_asksNothing()
{
    QFETCH(const QString, target);

    m_actions.open(target);

    QCOMPARE(m_opener.asked, QStringList());
}

void ActionsTest::openInEditor_asksForTheFirstOfTheEditors()
{
    m_actions.openInEditor(u"/srv/my site"_s);

    QCOMPARE(m_opener.asked,
             QStringList{u"open /srv/my site with first of "
                         "/Applications/Visual Studio Code.app|code.desktop|code_code.desktop|"
                         "com.visualstudio.code.desktop|code-oss.desktop|"
                         "visual-studio-code.desktop|codium.desktop|codium_codium.desktop|"
                         "com.vscodium.codium.desktop|"
                         "/Applications/Cursor.app|cursor.desktop|co.anysphere.cursor.desktop|"
                         "code|cursor"_s});
}

void ActionsTest::openInEditor_expandsNoTilde()
{
    m_actions.openInEditor(u"~/site"_s);

    QCOMPARE(m_opener.asked.size(), 1);
    QVERIFY(
        m_opener.asked.first().startsWith(u"open "_s + QDir::currentPath() + u"/~/site with"_s));
}

void ActionsTest::openInEditor_noPath_asksNothing()
{
    m_actions.openInEditor({});

    QCOMPARE(m_opener.asked, QStringList());
}

void ActionsTest::pathWithANul_asksNothing()
{
    const auto path = u"/srv/a\0.csv"_s;

    m_actions.open(path);
    m_actions.openInEditor(path);
    m_actions.reveal(path);

    QCOMPARE(m_opener.asked, QStringList());
}

void ActionsTest::reveal_showsTheThing()
{
    m_actions.reveal(u"/srv/a b.csv"_s);

    QCOMPARE(m_opener.asked, QStringList{u"reveal /srv/a b.csv"_s});
}

void ActionsTest::reveal_noPath_asksNothing()
{
    m_actions.reveal({});

    QCOMPARE(m_opener.asked, QStringList());
}

void ActionsTest::locationOf_home_isTheGivenOne()
{
    QCOMPARE(locationOf(u"~/x"_s, u"/home/bob"_s), QUrl::fromLocalFile(u"/home/bob/x"_s));
}

void ActionsTest::pathOf_isWhatBeginsWithASlash_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");

    QTest::addRow("path") << u"/usr/share/a.desktop"_s << u"/usr/share/a.desktop"_s;
    QTest::addRow("home") << u"~"_s << u"/home/ann"_s;
    QTest::addRow("below home") << u"~/Work 50%"_s << u"/home/ann/Work 50%"_s;
    QTest::addRow("another's home") << u"~bob/x"_s << QString();
    QTest::addRow("address") << u"example.com"_s << QString();
    QTest::addRow("address of a file") << u"file:///usr/share/a.desktop"_s << QString();
    QTest::addRow("no name of a file") << u"/a"_s + QChar(QChar::Null) << QString();
    QTest::addRow("nothing") << QString() << QString();
}

void ActionsTest::pathOf_isWhatBeginsWithASlash()
{
    QFETCH(QString, target);

    QTEST(pathOf(target, u"/home/ann"_s), "path");
}

QTEST_GUILESS_MAIN(ActionsTest)
#include "tst_actions.moc"

#include "integrations/actions.h"
#include "support/fakeshell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace quib;

namespace {

const auto CodeBundle = u"/Applications/Visual Studio Code.app"_s;
const auto CursorBundle = u"/Applications/Cursor.app"_s;

} // namespace

class ActionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void open_asksTheDesktopFor_data();
    void open_asksTheDesktopFor();
    void open_whatLeadsNowhere_asksNothing_data();
    void open_whatLeadsNowhere_asksNothing();
    void openInEditor_usesTheFirstInstalled_data();
    void openInEditor_usesTheFirstInstalled();
    void openInEditor_noneInstalled_opensTheFolder();
    void openInEditor_commandInPath_countsLast();
    void openInEditor_expandsNoTilde();
    void openInEditor_noPath_asksNothing();
    void reveal_showsTheThing();
    void reveal_noPath_asksNothing();
    void locationOf_home_isTheGivenOne();

private:
    QString installCommand(const QString& name) const;

    std::unique_ptr<QTemporaryDir> m_bin; ///< The only folder of commands.
    FakeAppCatalog m_catalog;
    FakeOpener m_opener;
    Actions m_actions{m_opener, m_catalog};
};

void ActionsTest::init()
{
    m_bin = std::make_unique<QTemporaryDir>();
    qputenv("PATH", QFile::encodeName(m_bin->path()));
    qputenv("HOME", "/home/ada");
    m_catalog.paths.clear();
    m_opener.asked.clear();
}

QString ActionsTest::installCommand(const QString& name) const
{
    auto path = m_bin->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void ActionsTest::open_asksTheDesktopFor_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("asked");

    QTest::addRow("a path") << u"/srv/site"_s << u"open /srv/site"_s;
    QTest::addRow("an application bundle")
        << u"/Applications/Notes.app"_s << u"open /Applications/Notes.app"_s;
    QTest::addRow("the root") << u"/"_s << u"open /"_s;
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
    QTest::addRow("a file elsewhere") << u"file://server/share"_s;
}

void ActionsTest::open_whatLeadsNowhere_asksNothing()
{
    QFETCH(const QString, target);

    m_actions.open(target);

    QCOMPARE(m_opener.asked, QStringList());
}

void ActionsTest::openInEditor_usesTheFirstInstalled_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("used");

    QTest::addRow("both bundles") << QStringList{CursorBundle, CodeBundle} << CodeBundle;
    QTest::addRow("the second's bundle") << QStringList{CursorBundle} << CursorBundle;
    QTest::addRow("both entries") << QStringList{u"cursor.desktop"_s, u"code.desktop"_s}
                                  << u"code.desktop"_s;
    QTest::addRow("the second's entry") << QStringList{u"cursor.desktop"_s} << u"cursor.desktop"_s;
    QTest::addRow("the first's open build counts as it")
        << QStringList{u"cursor.desktop"_s, u"com.vscodium.codium.desktop"_s}
        << u"com.vscodium.codium.desktop"_s;
    QTest::addRow("its own build before the open one")
        << QStringList{u"codium.desktop"_s, u"com.visualstudio.code.desktop"_s}
        << u"com.visualstudio.code.desktop"_s;
}

void ActionsTest::openInEditor_usesTheFirstInstalled()
{
    QFETCH(const QStringList, installed);
    QFETCH(const QString, used);
    for (const auto& id : installed) {
        m_catalog.paths.insert(id, u"/found/"_s + id);
    }

    m_actions.openInEditor(u"/srv/my site"_s);

    QCOMPARE(m_opener.asked, QStringList{u"open /srv/my site with /found/"_s + used});
}

void ActionsTest::openInEditor_noneInstalled_opensTheFolder()
{
    m_actions.openInEditor(u"/srv/my site"_s);

    QCOMPARE(m_opener.asked, QStringList{u"open /srv/my site"_s});
}

void ActionsTest::openInEditor_commandInPath_countsLast()
{
    const auto cursor = installCommand(u"cursor"_s);
    m_actions.openInEditor(u"/srv"_s);
    const auto code = installCommand(u"code"_s);
    m_actions.openInEditor(u"/srv"_s);
    m_catalog.paths.insert(u"cursor.desktop"_s, u"/found/cursor.desktop"_s);
    m_actions.openInEditor(u"/srv"_s);

    QCOMPARE(m_opener.asked,
             (QStringList{u"open /srv with "_s + cursor, u"open /srv with "_s + code,
                          u"open /srv with /found/cursor.desktop"_s}));
}

void ActionsTest::openInEditor_expandsNoTilde()
{
    m_actions.openInEditor(u"~/site"_s);

    QCOMPARE(m_opener.asked, QStringList{u"open "_s + QDir::currentPath() + u"/~/site"_s});
}

void ActionsTest::openInEditor_noPath_asksNothing()
{
    m_actions.openInEditor({});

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

QTEST_GUILESS_MAIN(ActionsTest)
#include "tst_actions.moc"

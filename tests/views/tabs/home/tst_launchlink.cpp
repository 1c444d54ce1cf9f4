#include "views/tabs/home/launchlink.h"

#include <QTest>

using namespace Qt::StringLiterals;
using quib::linkName;

class LaunchLinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedName_isTheName() { QCOMPARE(linkName(u"Shop"_s, u"a.example"_s), u"Shop"_s); }
    void withoutName_isTheHostAsTyped_data();
    void withoutName_isTheHostAsTyped();
};

void LaunchLinkTest::withoutName_isTheHostAsTyped_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("name");

    const QList<std::pair<QString, QString>> rows{
        {u"Shop.Example.COM/admin"_s, u"Shop.Example.COM"_s},
        {u"www.example.com"_s, u"www.example.com"_s},
        {u"http://Example.com:8080/a?b#c"_s, u"Example.com"_s},
        {u"https://me:secret@Example.com/"_s, u"Example.com"_s},
        {u"example.com?q=a@b"_s, u"example.com"_s},
        {u"https://[::1]:80/"_s, u"::1"_s},
        {u"https://bücher.example/x"_s, u"bücher.example"_s},
        {u"ftp://Files.Example/x"_s, u"Files.Example"_s},
        {u"//host/x://y"_s, u"host"_s},
        {u"https://BÜCHER.example/x"_s, u"BÜCHER.example"_s},
        {u"my shop"_s, u"my shop"_s},
        {u"https://"_s, u"https://"_s},
        {u"https:///path"_s, u"https:///path"_s},
        {u"/usr/bin"_s, u"/usr/bin"_s},
        {u"%%%"_s, u"%%%"_s},
    };
    for (const auto& [address, name] : rows) {
        QTest::addRow("%s", qPrintable(address)) << address << name;
    }
}

void LaunchLinkTest::withoutName_isTheHostAsTyped()
{
    QFETCH(QString, address);

    QTEST(linkName({}, address), "name");
}

QTEST_APPLESS_MAIN(LaunchLinkTest)
#include "tst_launchlink.moc"

// The catalog fuzz target's invariants on its seeds and on the inputs fuzzing found.
#include "fuzzregress.h"

#include "../../fuzz/fuzz_catalog.cpp"

class TestFuzzCatalog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void inputs_data() { FuzzRegress::addInputRows(QStringLiteral("catalog")); }
    void inputs()
    {
        QFETCH(QString, path);
        FuzzRegress::runInput(path);
    }
};

void TestFuzzCatalog::initTestCase()
{
    int argc = 0;
    char **argv = nullptr;
    QCOMPARE(LLVMFuzzerInitialize(&argc, &argv), 0);
}

QTEST_MAIN(TestFuzzCatalog)
#include "tst_fuzzcatalog.moc"

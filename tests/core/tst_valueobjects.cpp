// The tool and workpiece-measurement value objects, the share utility and the status-bar type.
#include "platformshareutility.h"
#include "shareutility.h"
#include "statusbar.h"
#include "tool.h"
#include "workpiecemeasurement.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QtTest>

class TestValueObjects : public QObject
{
    Q_OBJECT

private slots:
    void freshToolIsEmpty()
    {
        // A default-constructed Tool is the baseline: the codes and counts start at zero, the
        // doubles at 0.0, and only the control index starts at -1.
        Tool tool;
        QCOMPARE(tool.getName(), QString());
        QCOMPARE(tool.getNr(), 0);
        QCOMPARE(tool.getMeasurementNr(), 0);
        QCOMPARE(tool.getControlIndex(), -1);
        QCOMPARE(tool.getRadius(), 0.0);
        QCOMPARE(tool.getCornerRadius(), 0.0);
        QCOMPARE(tool.getNumberCuttingEdges(), 0);
        QCOMPARE(tool.getBreakageToleranceR(), 0.0);
        QCOMPARE(tool.getBreakageToleranceL(), 0.0);
        QCOMPARE(tool.getWearToleranceR(), 0.0);
        QCOMPARE(tool.getWearToleranceL(), 0.0);
        QCOMPARE(tool.getStartAngle(), 0.0);
        QCOMPARE(tool.getTargetAngle(), 0.0);
        QCOMPARE(tool.getCylinderHeight(), 0.0);
        QCOMPARE(tool.getTCTolerance(), 0.0);
        QCOMPARE(tool.getAxialPosRadius(), 0.0);
        QCOMPARE(tool.getHCode(), 0);
        QCOMPARE(tool.getDCode(), 0);
        // No properties and no signals: only methods.
        QCOMPARE(tool.metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
        // methodOffset() skips the methods inherited from QObject. Every method Tool adds must be
        // a plain invokable method, not a signal or a slot. The later test relies on this when it
        // calls getters by name.
        for (int i = tool.metaObject()->methodOffset(); i < tool.metaObject()->methodCount(); ++i)
            QCOMPARE(tool.metaObject()->method(i).methodType(), QMetaMethod::Method);
    }

    void setDefaultsKeepsTheChoice()
    {
        Tool tool;
        tool.setRadius(4);
        tool.setCornerRadius(1);
        tool.setNumberCuttingEdges(3);
        tool.setBreakageToleranceR(0.1);
        tool.setBreakageToleranceL(0.2);
        tool.setWearToleranceR(0.3);
        tool.setWearToleranceL(0.4);
        tool.setStartAngle(15);
        tool.setTargetAngle(30);
        tool.setCylinderHeight(12);
        tool.setTCTolerance(0.01);
        tool.setAxialPosRadius(-3);
        tool.setHCode(3);
        tool.setDCode(4);
        tool.setNr(20100);
        tool.setMeasurementNr(13);
        tool.setName("End mill");
        tool.setControlIndex(2);
        // These checks confirm that the setters took effect, so the reset done by setDefaults()
        // can be seen.
        QCOMPARE(tool.getStartAngle(), 15.0);
        QCOMPARE(tool.getAxialPosRadius(), -3.0);
        // setDefaults() clears the measurement parameters but keeps the identity: number,
        // measurement number, name and control index.
        tool.setDefaults();
        for (const char *getter :
             {"getRadius", "getCornerRadius", "getBreakageToleranceR", "getBreakageToleranceL",
              "getWearToleranceR", "getWearToleranceL", "getStartAngle", "getTargetAngle",
              "getCylinderHeight", "getTCTolerance", "getAxialPosRadius"}) {
            // The value starts at -1, so a call that never writes its result fails the zero check.
            double value = -1;
            // invokeMethod looks the getter up by name at run time. It returns false if the getter
            // is not an invokable method of Tool.
            QVERIFY(QMetaObject::invokeMethod(&tool, getter, Q_RETURN_ARG(double, value)));
            QVERIFY2(value == 0.0, getter);
        }
        QCOMPARE(tool.getNumberCuttingEdges(), 0);
        QCOMPARE(tool.getHCode(), 0);
        QCOMPARE(tool.getDCode(), 0);
        QCOMPARE(tool.getNr(), 20100);
        QCOMPARE(tool.getMeasurementNr(), 13);
        QCOMPARE(tool.getName(), QStringLiteral("End mill"));
        QCOMPARE(tool.getControlIndex(), 2);
    }

    void toolsAreIndependent()
    {
        // Separate instances share no state; compare StatusBar below, which does.
        Tool laser;
        Tool probe;
        laser.setRadius(6);
        laser.setControlIndex(4);
        QCOMPARE(probe.getRadius(), 0.0);
        QCOMPARE(probe.getControlIndex(), -1);
    }

    void parameterHDAvailable_data()
    {
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("d");
        QTest::addColumn<bool>("expected");
        QTest::newRow("H only") << 5 << 0 << false;
        QTest::newRow("D only") << 0 << 7 << false;
        QTest::newRow("both") << 5 << 7 << true;
        QTest::newRow("none") << 0 << 0 << false;
        // By these rows, the result is true only when both codes are nonzero. A negative H code
        // still counts as available.
        QTest::newRow("negative") << -1 << 2 << true;
    }

    void parameterHDAvailable()
    {
        QFETCH(int, h);
        QFETCH(int, d);
        QFETCH(bool, expected);
        Tool tool;
        tool.setHCode(h);
        tool.setDCode(d);
        QCOMPARE(tool.parameterHDAvailable(), expected);
    }

    void measuringMode()
    {
        const QList<int> wear {10120, 10220, 20120, 20121, 20123, 20220, 20221, 20223, 20420,
                               20421, 20423, 20620, 20621, 20623, 20820, 20821, 20823, 40600};
        const QList<int> breakage {10130, 10230, 20130, 20133, 20134, 20230, 20233, 20234, 20430,
                                   20433, 20434, 20630, 20633, 20634, 20830, 20833, 20834};
        Tool tool;
        // Every identifier of the tools and measurements, and a margin around them.
        for (int id = 10000; id <= 41000; ++id) {
            // Mode 1 is expected for ids in the wear list, mode 2 for ids in the breakage list,
            // and 0 for every other id in the range.
            const int expected = wear.contains(id) ? 1 : breakage.contains(id) ? 2 : 0;
            // The result is compared first and only formatted on failure, so the loop over 31001
            // ids stays cheap.
            if (tool.getMeasuringMode(id) != expected)
                QFAIL(qPrintable(QStringLiteral("getMeasuringMode(%1) is %2, expected %3")
                                     .arg(id)
                                     .arg(tool.getMeasuringMode(id))
                                     .arg(expected)));
        }
        // A negated wear id such as -20120 and the in-range id 10420 both fall outside the lists
        // and give 0.
        QCOMPARE(tool.getMeasuringMode(-20120), 0);
        QCOMPARE(tool.getMeasuringMode(10420), 0);
    }

    void freshWorkpieceMeasurement()
    {
        WorkpieceMeasurement wm;
        QCOMPARE(wm.getNr(), 0);
        QCOMPARE(wm.getName(), QString());
        QCOMPARE(wm.getControlIndex(), -1);
        QCOMPARE(wm.getNumberWCS(), QString());
        QVERIFY(!wm.isDimensionAbsolute());
        // The positions and angles start at 9999999.0, while the tolerance, widths, tool number
        // and direction start at zero or empty.
        const double notGiven = 9999999.0;
        QCOMPARE(wm.getTouchingPositionX(), notGiven);
        QCOMPARE(wm.getTouchingPositionY(), notGiven);
        QCOMPARE(wm.getTouchingPositionZ(), notGiven);
        QCOMPARE(wm.getNominalPosX(), notGiven);
        QCOMPARE(wm.getNominalPosY(), notGiven);
        QCOMPARE(wm.getNominalPosZ(), notGiven);
        QCOMPARE(wm.getFirstTouchingAngle(), notGiven);
        QCOMPARE(wm.getSecondTouchingAngle(), notGiven);
        QCOMPARE(wm.getThirdTouchingAngle(), notGiven);
        QCOMPARE(wm.getMeasuringPosZ(), notGiven);
        QCOMPARE(wm.getPositionTolerance(), 0.0);
        QCOMPARE(wm.getToolNumber(), 0);
        QCOMPARE(wm.getWpWidth(), 0.0);
        QCOMPARE(wm.getSafetyDistance(), 0.0);
        QCOMPARE(wm.getMeasuringDirection(), QString());
        QCOMPARE(wm.getValueComponentAvailable(), 0);
        QVERIFY(!wm.getReferencing());
        // As with Tool, WorkpieceMeasurement declares no properties beyond QObject's.
        QCOMPARE(wm.metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
    }

    void workpieceSetDefaultsKeepsTheTask()
    {
        WorkpieceMeasurement wm;
        wm.setNr(50200);
        wm.setName("Corner in 2 axes");
        wm.setControlIndex(5);
        wm.setNumberWCS("54");
        wm.setDimensionAbsolute(true);
        wm.setTouchingPositionX(1);
        wm.setTouchingPositionY(2);
        wm.setTouchingPositionZ(3);
        wm.setPositionTolerance(0.05);
        wm.setNominalPosX(4);
        wm.setNominalPosY(5);
        wm.setNominalPosZ(6);
        wm.setToolNumber(12);
        wm.setWpWidth(40);
        wm.setFirstTouchingAngle(0);
        wm.setSecondTouchingAngle(120);
        wm.setThirdTouchingAngle(240);
        wm.setMeasuringPosZ(-5);
        wm.setSafetyDistance(2);
        wm.setMeasuringDirection("Y");
        wm.setValueComponentAvailable(-1);
        wm.setReferencing(true);
        // These values are read before the reset, so the later comparison with a fresh object
        // shows they really changed.
        QCOMPARE(wm.getValueComponentAvailable(), -1);
        QCOMPARE(wm.getSecondTouchingAngle(), 120.0);
        QCOMPARE(wm.getMeasuringDirection(), QStringLiteral("Y"));
        wm.setDefaults();

        // A fresh object gives the expected value of every getter after setDefaults().
        WorkpieceMeasurement fresh;
        for (int i = wm.metaObject()->methodOffset(); i < wm.metaObject()->methodCount(); ++i) {
            const QMetaMethod method = wm.metaObject()->method(i);
            // Only getters are compared: methods with parameters, such as getCorrectWCSNr, and
            // methods returning void are skipped.
            if (method.parameterCount() != 0 || method.returnType() == QMetaType::Void)
                continue;
            const QByteArray name = method.name();
            // The identity fields are kept by setDefaults() and are checked separately below.
            if (name == "getNr" || name == "getName" || name == "getControlIndex")
                continue;
            // A QVariant built from a type id and nullptr holds a default value of the getter's
            // return type. Its data() pointer is the buffer that invoke() writes the result into.
            QVariant after(QMetaType(method.returnType()).id(), nullptr);
            QVariant start(QMetaType(method.returnType()).id(), nullptr);
            QVERIFY(method.invoke(&wm, QGenericReturnArgument(method.typeName(), after.data())));
            QVERIFY(method.invoke(&fresh, QGenericReturnArgument(method.typeName(), start.data())));
            // QVariant equality compares the values of the same type, so a field that keeps its
            // set value fails here.
            QVERIFY2(after == start, name.constData());
        }
        QCOMPARE(wm.getNr(), 50200);
        QCOMPARE(wm.getName(), QStringLiteral("Corner in 2 axes"));
        QCOMPARE(wm.getControlIndex(), 5);
    }

    void correctWCSNr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("G54") << "G54"
                             << "54";
        QTest::newRow("g55") << "g55"
                             << "55";
        QTest::newRow("54") << "54"
                            << "54";
        QTest::newRow("empty") << ""
                               << "";
        // The cases cover a leading G in either case, no prefix, empty text, and extended offsets
        // such as "G54.1 P3". The case "5G" shows the result depends on more than a leading G.
        QTest::newRow("5G") << "5G"
                            << "G";
        QTest::newRow("G54.1 P3") << "G54.1 P3"
                                  << "54.1 P3";
    }

    void correctWCSNr()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        WorkpieceMeasurement wm;
        wm.setNumberWCS("keep");
        QCOMPARE(wm.getCorrectWCSNr(text), expected);
        // getCorrectWCSNr only returns the corrected text; the stored WCS number stays unchanged.
        QCOMPARE(wm.getNumberWCS(), QStringLiteral("keep"));
    }

    void shareGoesToTheClipboard()
    {
        ShareUtility share;
        // ShareUtility creates exactly one child item, a PlatformShareUtility, to do the platform
        // work.
        QCOMPARE(share.childItems().size(), 1);
        QVERIFY(qobject_cast<PlatformShareUtility *>(share.childItems().first()));
        const QString call = QStringLiteral("G65 P9603 H1. D1. B3.\r\nG65 P9604\n");
        // The first share call must log the subject and the text quoted with escaped line ends. If
        // this message is not emitted, QTest fails the test.
        QTest::ignoreMessage(QtDebugMsg, "\"\" \"G65 P9603 H1. D1. B3.\\r\\nG65 P9604\\n\"");
        share.share(QString(), call);
        // The text, including its CRLF and LF line ends, reaches the clipboard unchanged.
        QCOMPARE(QGuiApplication::clipboard()->text(), call);
        // An empty text with a subject overwrites the clipboard with empty text.
        share.share(QStringLiteral("subject"), QString());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void statusBarValuesAreShared()
    {
        StatusBar first;
        StatusBar second;
        QVERIFY(!first.isAvailable());
        // The property system reports the same availability as isAvailable().
        QVERIFY(!first.property("available").toBool());
        QCOMPARE(second.theme(), StatusBar::Light);
        QVERIFY(!second.color().isValid());
        first.setProperty("color", QColor("#1a2b3c"));
        first.setProperty("theme", StatusBar::Dark);
        // Color and theme are shared by every StatusBar: a value written through the first object
        // is read back from the second.
        QCOMPARE(second.color(), QColor("#1a2b3c"));
        QCOMPARE(second.property("theme").toInt(), int(StatusBar::Dark));
        QVERIFY(!second.isAvailable());
        // StatusBar adds no signals, slots or invokable methods, so property access goes only
        // through its declared READ and WRITE accessors.
        QCOMPARE(first.metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
        // The shared color and theme are reset so that they do not leak into anything that runs
        // afterwards in this process.
        first.setTheme(StatusBar::Light);
        first.setColor(QColor());
    }
};

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before the clipboard can be used.
    QGuiApplication app(argc, argv);
    TestValueObjects test;
    // qExec runs each private slot in declaration order. Each _data slot supplies the rows for the
    // test of the same name.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_valueobjects.moc"

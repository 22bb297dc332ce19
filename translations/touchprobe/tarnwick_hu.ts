<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Abszolút</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relatív</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Méretezés: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Védett mozgás</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Alkatrészek meglétének ellenőrzése</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Segédfunkciók</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Kérjük, válasszon segédfunkciót</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrálás az X és Y tengelyen</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrálás a Z tengelyen</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Orsótapintó kalibrálása</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Kérjük, válassza ki a kalibrálást</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Makróhívás: %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>mérés</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>nullpont</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Eredmény:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Ehhez a feladathoz nincs makróhívás.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Segédfunkciók adatai</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Kérjük, adja meg az adatait:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Célpozíció az aktív munkadarab-koordinátarendszerben: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Mozgási út az aktív munkadarab-koordinátarendszerben: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Visszahúzás a kiindulási pozícióba</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Megállás a célpozícióban</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Ha van alkatrész, a tapintó mindig visszatér a kiindulási pozícióba.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>Adja meg az X, Y vagy Z értékét</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Kalibrálás adatai</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Kérjük, adja meg az adatait:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>A kalibrálógyűrű μ-pontos átmérője [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>A tapintógolyó távolsága a kalibrálófelülettől [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Munkadarab-mérés adatai</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Mérés: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Tapintási pozíció [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Mérési út [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Bővített mérési funkciók</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Tűrés [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Tapintószár biztonsági távolsága [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>A korrigálandó szerszám száma: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Nullpont adatai</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nullpont: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nem lehetséges!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Mérési út [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Tapintási pozíció [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Bővített mérési funkciók</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Tapintószár biztonsági távolsága [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Mérés kiválasztása</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Nullpont</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Feladat: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Válassza ki a mérést:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Feladat</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Segéd</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Feladat kiválasztása</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Orsótapintó kalibrálása</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Segédfunkciók kiválasztása</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Egyetlen pont</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Sarok 2 tengelyen</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Sarok 3 tengelyen</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Belső átmérő</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Belső átmérő 3 mérési ponttal</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Belső átmérő akadállyal</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Külső átmérő</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Külső átmérő 3 mérési ponttal</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Belső szélesség</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Belső szélesség akadállyal</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Külső szélesség</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Feladat kiválasztása</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Kérjük, válassza ki a feladatot</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Munkadarab-koordinátarendszer száma: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Bővített koordinátarendszer-szám: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Kérjük, adja meg az adatait:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Furat átmérője [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Tengely átmérője [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Belső szélesség [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Külső szélesség [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Névleges pozíció [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Középpont névleges pozíciója: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Névleges pozíció %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Mérési irány: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Z mérési pozíció [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Z mozgási út [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Tapintási szögek [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Tapintószár biztonsági távolsága [%1]: </translation>
    </message>
</context>
</TS>

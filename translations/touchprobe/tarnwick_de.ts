<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DimensionSwitch</name>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Relative</source>
        <translation>Relativ</translation>
    </message>
    <message>
        <source>Dimension: </source>
        <translation>Bemaßung: </translation>
    </message>
</context>
<context>
    <name>TouchProbeAuxilaryFunctionsSelectionPage</name>
    <message>
        <source>Protected move</source>
        <translation>Geschützte Bewegung</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Prüfung auf Vorhandensein von Bauteilen</translation>
    </message>
    <message>
        <source>Auxilary functions</source>
        <translation>Hilfsfunktionen</translation>
    </message>
    <message>
        <source>Please select a auxilary function</source>
        <translation>Bitte wählen Sie eine Hilfsfunktion</translation>
    </message>
</context>
<context>
    <name>TouchProbeCalibrationSelectionPage</name>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrierung in den Achsen X und Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrierung in der Z-Achse</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibrierung Spindeltaster</translation>
    </message>
    <message>
        <source>Please select your calibration</source>
        <translation>Bitte wählen Sie Ihre Kalibrierung</translation>
    </message>
</context>
<context>
    <name>TouchProbeCyclePage</name>
    <message>
        <source>Macro call for %1
%2</source>
        <translation>Makroaufruf für %1
%2</translation>
    </message>
    <message>
        <source>measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>workoffset</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>There is no macro call for this task.</source>
        <translation>Für diese Aufgabe gibt es keinen Makroaufruf.</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputAuxilaryFunctionsPage</name>
    <message>
        <source>Input auxilary functions</source>
        <translation>Eingabe Hilfsfunktionen</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Bitte geben Sie Ihre Daten ein:</translation>
    </message>
    <message>
        <source>Target position in the active WCS: </source>
        <translation>Zielposition im aktiven WKS: </translation>
    </message>
    <message>
        <source>Traverse path in the active WCS: </source>
        <translation>Verfahrweg im aktiven WKS: </translation>
    </message>
    <message>
        <source>Retraction to start position</source>
        <translation>Rückzug auf Startposition</translation>
    </message>
    <message>
        <source>Stop on target position</source>
        <translation>Stopp auf Zielposition</translation>
    </message>
    <message>
        <source>If a component is available, the probe is always moved back to the start position.</source>
        <translation>Ist ein Bauteil vorhanden, fährt der Taster immer auf die Startposition zurück.</translation>
    </message>
    <message>
        <source>Enter X, Y or Z</source>
        <translation>X, Y oder Z eingeben</translation>
    </message>
</context>
<context>
    <name>TouchProbeInputCalibrationPage</name>
    <message>
        <source>Input calibration</source>
        <translation>Eingabe Kalibrierung</translation>
    </message>
    <message>
        <source>Please enter your data:</source>
        <translation>Bitte geben Sie Ihre Daten ein:</translation>
    </message>
    <message>
        <source>μ-precise diameter of the calibration ring [%1]: </source>
        <translation>μ-genauer Durchmesser des Kalibrierrings [%1]: </translation>
    </message>
    <message>
        <source>Distance of probe ball to calibration surface [%1]: </source>
        <translation>Abstand Tastkugel zur Kalibrierfläche [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputMeasuringPage</name>
    <message>
        <source>Input workpiece measuring</source>
        <translation>Eingabe Werkstückmessung</translation>
    </message>
    <message>
        <source>Measurement: %1</source>
        <translation>Messung: %1</translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Antastposition [%1]: </translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Messweg [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Erweiterte Messfunktionen</translation>
    </message>
    <message>
        <source>Tolerance [%1]: </source>
        <translation>Toleranz [%1]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Sicherheitsabstand Taststift [%1]: </translation>
    </message>
    <message>
        <source>Tool number of tool to be corrected: </source>
        <translation>Werkzeugnummer des zu korrigierenden Werkzeugs: </translation>
    </message>
</context>
<context>
    <name>TouchProbeInputReferencingPage</name>
    <message>
        <source>Input workoffset</source>
        <translation>Eingabe Nullpunkt</translation>
    </message>
    <message>
        <source>Workoffset: %1</source>
        <translation>Nullpunkt: %1</translation>
    </message>
    <message>
        <source>Not possible!</source>
        <translation>Nicht möglich!</translation>
    </message>
    <message>
        <source>Measuring path [%1]: </source>
        <translation>Messweg [%1]: </translation>
    </message>
    <message>
        <source>Touching position [%1]: </source>
        <translation>Antastposition [%1]: </translation>
    </message>
    <message>
        <source> Extended measuring functions</source>
        <translation> Erweiterte Messfunktionen</translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Sicherheitsabstand Taststift [%1]: </translation>
    </message>
</context>
<context>
    <name>TouchProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Messungsauswahl</translation>
    </message>
    <message>
        <source>Workoffset</source>
        <translation>Nullpunkt</translation>
    </message>
    <message>
        <source>Measurement</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>Task: %1</source>
        <translation>Aufgabe: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Bitte wählen Sie die Messung:</translation>
    </message>
    <message>
        <source>Measurements</source>
        <translation>Messungen</translation>
    </message>
</context>
<context>
    <name>TouchProbeViews</name>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Auxilary</source>
        <translation>Hilfsfkt.</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Aufgabenauswahl</translation>
    </message>
    <message>
        <source>Spindle probe calibration</source>
        <translation>Kalibrierung Spindeltaster</translation>
    </message>
    <message>
        <source>Auxilary functions selection</source>
        <translation>Auswahl Hilfsfunktionen</translation>
    </message>
</context>
<context>
    <name>TouchProbeWorkpieceMeasurementSelectionPage</name>
    <message>
        <source>Single point</source>
        <translation>Einzelpunkt</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Ecke in 2 Achsen</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Ecke in 3 Achsen</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Innendurchmesser</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Innendurchmesser 3 Messpunkte</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Innendurchmesser mit Hindernis</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Außendurchmesser</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Außendurchmesser 3 Messpunkte</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Innenbreite</translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Innenbreite mit Hindernis</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Außenbreite</translation>
    </message>
    <message>
        <source>Task selection</source>
        <translation>Aufgabenauswahl</translation>
    </message>
    <message>
        <source>Please select your task</source>
        <translation>Bitte wählen Sie Ihre Aufgabe</translation>
    </message>
</context>
<context>
    <name>WorkOffsetBlock</name>
    <message>
        <source>Number of WCS: </source>
        <translation>Nummer des WKS: </translation>
    </message>
    <message>
        <source>Extended WCS number: </source>
        <translation>Erweiterte WKS-Nummer: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>WorkpieceInputFormFrame</name>
    <message>
        <source>Please enter your data:</source>
        <translation>Bitte geben Sie Ihre Daten ein:</translation>
    </message>
    <message>
        <source>Diameter of the bore [%1]: </source>
        <translation>Durchmesser der Bohrung [%1]: </translation>
    </message>
    <message>
        <source>Diameter of the shaft [%1]: </source>
        <translation>Durchmesser der Welle [%1]: </translation>
    </message>
    <message>
        <source>Inside width [%1]: </source>
        <translation>Innenbreite [%1]: </translation>
    </message>
    <message>
        <source>Outside width [%1]: </source>
        <translation>Außenbreite [%1]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceNominalRows</name>
    <message>
        <source>Nominal position [%1]: </source>
        <translation>Sollposition [%1]: </translation>
    </message>
    <message>
        <source>Nominal position centre point: </source>
        <translation>Sollposition Mittelpunkt: </translation>
    </message>
    <message>
        <source>Nominal position %1 [%2]: </source>
        <translation>Sollposition %1 [%2]: </translation>
    </message>
</context>
<context>
    <name>WorkpieceProbingRows</name>
    <message>
        <source>Measuring direction: </source>
        <translation>Messrichtung: </translation>
    </message>
    <message>
        <source>Measuring position Z [%1]: </source>
        <translation>Messposition Z [%1]: </translation>
    </message>
    <message>
        <source>Traverse path Z [%1]: </source>
        <translation>Verfahrweg Z [%1]: </translation>
    </message>
    <message>
        <source>Angles of probing [°]: </source>
        <translation>Antastwinkel [°]: </translation>
    </message>
    <message>
        <source>Safety distance stylus [%1]: </source>
        <translation>Sicherheitsabstand Taststift [%1]: </translation>
    </message>
</context>
</TS>

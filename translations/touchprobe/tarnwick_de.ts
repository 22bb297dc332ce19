<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DimensionSwitch</name>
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
        <translation>Hilfsfunktionen</translation>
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
</TS>

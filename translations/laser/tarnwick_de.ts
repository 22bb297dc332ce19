<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Einzelschneidenüberwachung</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Anzahl Schneiden: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Rundlauftoleranz R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Makroaufruf für 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Makroaufruf für 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Bitte geben Sie einen gültigen Wert in das Feld 'Korrekturnummer Länge' ein</translation>
    </message>
</context>
<context>
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Eingabe für Bruchkontrolle</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Bruchkontrolle</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Anzahl Schneiden: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Eckenradius [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Bruchtoleranz R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Bruchtoleranz L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Eingabe für Erstmessung %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Eckenradius [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Eingabe für Verschleißmessung</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Eingabe für Bruchkontrolle</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Verschleißtoleranz L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Bruchtoleranz L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Eingabe für Referenzwerkzeug</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Zylinderhöhe [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Eingabe für Verschleißmessung %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Radius [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Eckenradius [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Verschleißtoleranz L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Verschleißtoleranz R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Messungsauswahl</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Länge + Radius</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Werkzeug: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Bitte wählen Sie die Messung:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Erstmessung</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Verschleißmessung</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Bruchkontrolle</translation>
    </message>
</context>
<context>
    <name>LaserToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Werkzeugauswahl</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Bohrer</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Gewindebohrer</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Stufenbohrer</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Schaftfräser</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Radiusfräser</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Torusfräser</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Planfräser 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravierfräser</translation>
    </message>
    <message>
        <source>KQ (Type 0)</source>
        <translation>KQ (Typ 0)</translation>
    </message>
    <message>
        <source>KQ (Type 1)</source>
        <translation>KQ (Typ 1)</translation>
    </message>
    <message>
        <source>KQ-H** (Type 2)</source>
        <translation>KQ-H** (Typ 2)</translation>
    </message>
    <message>
        <source>Please select your tool:</source>
        <translation>Bitte wählen Sie Ihr Werkzeug:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Bohrwerkzeuge</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Fräswerkzeuge</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Referenzwerkzeuge</translation>
    </message>
</context>
</TS>

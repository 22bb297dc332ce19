<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>CuttingEdgeMonitoringBlock</name>
    <message>
        <source> Single cutting edge monitoring</source>
        <translation> Kontrola pojedynczych ostrzy</translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Liczba ostrzy: </translation>
    </message>
    <message>
        <source>Run-out tolerance R [%1]: </source>
        <translation>Tolerancja bicia R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserCyclePage</name>
    <message>
        <source>Macro call for 
%1</source>
        <translation>Wywołanie makra dla 
%1</translation>
    </message>
    <message>
        <source>Macro call for 
%1, %2</source>
        <translation>Wywołanie makra dla 
%1, %2</translation>
    </message>
    <message>
        <source>Please enter a correct value into the 'tool offset number length' field</source>
        <translation>Wprowadź poprawną wartość w polu 'numer korektora długości'</translation>
    </message>
</context>
<context>
    <name>LaserInputBreakageDetectionPage</name>
    <message>
        <source>Input for breakage detection</source>
        <translation>Dane do kontroli pęknięcia</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola pęknięcia</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Promień [%1]: </translation>
    </message>
    <message>
        <source>Number of cutting edges: </source>
        <translation>Liczba ostrzy: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Promień naroża [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerancja pęknięcia R [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancja pęknięcia L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputInitialMeasurementPage</name>
    <message>
        <source>Input for intial %1 measurement</source>
        <translation>Dane do pomiaru wstępnego %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Promień [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Promień naroża [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputOtherPage</name>
    <message>
        <source>Input for wear measurement</source>
        <translation>Dane do pomiaru zużycia</translation>
    </message>
    <message>
        <source>Input for breakage detection</source>
        <translation>Dane do kontroli pęknięcia</translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancja zużycia L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancja pęknięcia L [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputReferenceToolPage</name>
    <message>
        <source>Input for reference tool</source>
        <translation>Dane narzędzia wzorcowego</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Promień [%1]: </translation>
    </message>
    <message>
        <source>Cylinder height [%1]: </source>
        <translation>Wysokość walca [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserInputWearMeasurementPage</name>
    <message>
        <source>Input for wear %1 measurement</source>
        <translation>Dane do pomiaru zużycia %1</translation>
    </message>
    <message>
        <source>Radius [%1]: </source>
        <translation>Promień [%1]: </translation>
    </message>
    <message>
        <source>Corner radius [%1]: </source>
        <translation>Promień naroża [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance L [%1]: </source>
        <translation>Tolerancja zużycia L [%1]: </translation>
    </message>
    <message>
        <source>Wear tolerance R [%1]: </source>
        <translation>Tolerancja zużycia R [%1]: </translation>
    </message>
</context>
<context>
    <name>LaserMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Wybór pomiaru</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Długość + promień</translation>
    </message>
    <message>
        <source>Tool: %1</source>
        <translation>Narzędzie: %1</translation>
    </message>
    <message>
        <source>Please select the measurement:</source>
        <translation>Wybierz pomiar:</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Pomiar wstępny</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Pomiar zużycia</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola pęknięcia</translation>
    </message>
</context>
<context>
    <name>LaserToolSelectionPage</name>
    <message>
        <source>Tool selection</source>
        <translation>Wybór narzędzia</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Wiertło</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Gwintownik</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Wiertło stopniowe</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Frez walcowo-czołowy</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Frez kulisty</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Frez toroidalny</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Frez czołowy 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Frez grawerski</translation>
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
        <translation>Wybierz narzędzie:</translation>
    </message>
    <message>
        <source>Drilling tools</source>
        <translation>Narzędzia wiertarskie</translation>
    </message>
    <message>
        <source>Milling tools</source>
        <translation>Narzędzia frezarskie</translation>
    </message>
    <message>
        <source>Referencing tools</source>
        <translation>Narzędzia wzorcowe</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ToolSettingCyclePageFrame</name>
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
    <name>ZProbe3DInputPage</name>
    <message>
        <source>Input</source>
        <translation>Dane</translation>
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
    <message>
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancja pęknięcia L [%1]: </translation>
    </message>
    <message>
        <source>Breakage tolerance R [%1]: </source>
        <translation>Tolerancja pęknięcia R [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Kompensacja temperatury [%1]: </translation>
    </message>
    <message>
        <source>Axial position for radius calibration [%1]: </source>
        <translation>Położenie osiowe do kalibracji promienia [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbe3DMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Wybór pomiaru</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Length + Radius</source>
        <translation>Długość + promień</translation>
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
    <name>ZProbeInputPage</name>
    <message>
        <source>Input</source>
        <translation>Dane</translation>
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
        <source>Breakage tolerance L [%1]: </source>
        <translation>Tolerancja pęknięcia L [%1]: </translation>
    </message>
    <message>
        <source>Temperature compensation [%1]: </source>
        <translation>Kompensacja temperatury [%1]: </translation>
    </message>
</context>
<context>
    <name>ZProbeMeasurementSelectionPage</name>
    <message>
        <source>Measurement selection</source>
        <translation>Wybór pomiaru</translation>
    </message>
    <message>
        <source>Ostrel/Ferrin - Tool: %1</source>
        <translation>Ostrel/Ferrin - Narzędzie: %1</translation>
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
    <name>ZProbeProductSelectionPage</name>
    <message>
        <source>Product selection</source>
        <translation>Wybór produktu</translation>
    </message>
    <message>
        <source>Please select the product:</source>
        <translation>Wybierz produkt:</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkty</translation>
    </message>
</context>
<context>
    <name>ZProbeToolSelectionPage</name>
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
        <source>Calibrate</source>
        <translation>Kalibracja</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Pomiar referencyjny TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Pomiar porównawczy TC</translation>
    </message>
    <message>
        <source>Product: %1</source>
        <translation>Produkt: %1</translation>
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

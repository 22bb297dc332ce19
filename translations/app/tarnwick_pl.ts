<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>ApplicationUI</name>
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
        <source>undefined</source>
        <translation>niezdefiniowane</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Pomiar wstępny</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Pomiar wstępny L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Pomiar wstępny R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Pomiar wstępny L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Pomiar zużycia</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Pomiar zużycia L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Pomiar zużycia R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Pomiar zużycia L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola pęknięcia</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Kontrola pęknięcia L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Kontrola pęknięcia L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Pojedynczy punkt</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Naroże w 2 osiach</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Naroże w 3 osiach</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Średnica wewnętrzna</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Średnica wewnętrzna 3 punkty pomiarowe</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Średnica wewnętrzna z przeszkodą</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Średnica zewnętrzna</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Średnica zewnętrzna 3 punkty pomiarowe</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Szerokość wewnętrzna </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Szerokość wewnętrzna z przeszkodą</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Szerokość zewnętrzna</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibracja w osiach X i Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibracja w osi Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Ruch chroniony</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Sprawdzenie obecności elementów</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Niezdefiniowane</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Wartość kalibracji oś X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Wartość kalibracji oś Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Mimośrodowość oś X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Mimośrodowość oś Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Wartość kalibracji oś Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Pozycja X krawędzi w aktywnym WCS</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Pozycja X punktu środkowego w aktywnym WCS</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Pozycja Y krawędzi w aktywnym WCS</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Pozycja Y punktu środkowego w aktywnym WCS</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Pozycja Z krawędzi w aktywnym WCS</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Pozycja Z punktu środkowego w aktywnym WCS</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Odchyłka od przekazanej pozycji lub od wartości zadanej (parametr I) w X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Odchyłka od przekazanej pozycji lub od wartości zadanej (parametr J) w Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Odchyłka od przekazanej pozycji lub od wartości zadanej (parametr K) w Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Średnica otworu</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Średnica wałka</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Szerokość wewnętrzna</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Odchyłka od zadanej szerokości</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Odchyłka od zadanej średnicy</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Element obecny</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Element nieobecny</translation>
    </message>
</context>
</TS>

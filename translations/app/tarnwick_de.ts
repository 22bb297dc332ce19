<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ApplicationUI</name>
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
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>TK-Referenzmessung</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>TK-Vergleichsmessung</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>undefiniert</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Erstmessung</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Erstmessung L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Erstmessung R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Erstmessung L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Verschleißmessung</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Verschleißmessung L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Verschleißmessung R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Verschleißmessung L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Bruchkontrolle</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Bruchkontrolle L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Bruchkontrolle L+R</translation>
    </message>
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
        <source>Inside width </source>
        <translation>Innenbreite </translation>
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
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrierung in den Achsen X und Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrierung in der Z-Achse</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Geschützte Bewegung</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Prüfung auf Vorhandensein von Bauteilen</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Undefiniert</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Kalibrierwert X-Achse</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Kalibrierwert Y-Achse</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Exzentrizität X-Achse</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Exzentrizität Y-Achse</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Kalibrierwert Z-Achse</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>X-Position der Kante im aktiven WKS</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>X-Position des Mittelpunkts im aktiven WKS</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Y-Position der Kante im aktiven WKS</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Y-Position des Mittelpunkts im aktiven WKS</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Z-Position der Kante im aktiven WKS</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Z-Position des Mittelpunkts im aktiven WKS</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Abweichung von der übergebenen Position oder vom Sollwert (Parameter I) in X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Abweichung von der übergebenen Position oder vom Sollwert (Parameter J) in Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Abweichung von der übergebenen Position oder vom Sollwert (Parameter K) in Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Durchmesser der Bohrung</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Durchmesser der Welle</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Innenbreite</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Abweichung von der Sollbreite</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Abweichung vom Solldurchmesser</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Bauteil vorhanden</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Bauteil nicht vorhanden</translation>
    </message>
</context>
</TS>

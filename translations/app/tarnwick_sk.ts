<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>ApplicationUI</name>
    <message>
        <source>Drill</source>
        <translation>Vrták</translation>
    </message>
    <message>
        <source>Tap</source>
        <translation>Závitník</translation>
    </message>
    <message>
        <source>Step drill</source>
        <translation>Stupňovitý vrták</translation>
    </message>
    <message>
        <source>End mill</source>
        <translation>Stopková fréza</translation>
    </message>
    <message>
        <source>Ball nose mill</source>
        <translation>Guľová fréza</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Toroidná fréza</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Čelná fréza 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravírovacia fréza</translation>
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
        <translation>Kalibrovať</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Referenčné meranie TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Porovnávacie meranie TC</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinované</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Počiatočné meranie</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Počiatočné meranie L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Počiatočné meranie R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Počiatočné meranie L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Meranie opotrebenia</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Meranie opotrebenia L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Meranie opotrebenia R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Meranie opotrebenia L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomenia</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Kontrola zlomenia L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Kontrola zlomenia L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Jeden bod</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Roh v 2 osiach</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Roh v 3 osiach</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Vnútorný priemer</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Vnútorný priemer 3 meracie body</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Vnútorný priemer s prekážkou</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Vonkajší priemer</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Vonkajší priemer 3 meracie body</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Vnútorná šírka </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Vnútorná šírka s prekážkou</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Vonkajšia šírka</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrácia v osiach X a Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrácia v osi Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Chránený pohyb</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Kontrola prítomnosti súčiastok</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinované</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Kalibračná hodnota os X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Kalibračná hodnota os Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Excentricita os X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Excentricita os Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Kalibračná hodnota os Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Poloha X hrany v aktívnom WCS</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Poloha X stredu v aktívnom WCS</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Poloha Y hrany v aktívnom WCS</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Poloha Y stredu v aktívnom WCS</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Poloha Z hrany v aktívnom WCS</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Poloha Z stredu v aktívnom WCS</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Odchýlka od odovzdanej polohy alebo od požadovanej hodnoty (parameter I) v X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Odchýlka od odovzdanej polohy alebo od požadovanej hodnoty (parameter J) v Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Odchýlka od odovzdanej polohy alebo od požadovanej hodnoty (parameter K) v Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Priemer otvoru</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Priemer hriadeľa</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Vnútorná šírka</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Odchýlka od požadovanej šírky</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Odchýlka od požadovaného priemeru</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Súčiastka prítomná</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Súčiastka neprítomná</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <translation>Kulová fréza</translation>
    </message>
    <message>
        <source>Torus mill</source>
        <translation>Toroidní fréza</translation>
    </message>
    <message>
        <source>Facing mill 90°</source>
        <translation>Čelní fréza 90°</translation>
    </message>
    <message>
        <source>Engraving mill</source>
        <translation>Gravírovací fréza</translation>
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
        <translation>Kalibrovat</translation>
    </message>
    <message>
        <source>TC-Reference measurement</source>
        <translation>Referenční měření TC</translation>
    </message>
    <message>
        <source>TC-Compare measurement</source>
        <translation>Srovnávací měření TC</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nedefinováno</translation>
    </message>
    <message>
        <source>Initial measurement</source>
        <translation>Počáteční měření</translation>
    </message>
    <message>
        <source>Initial measurement L</source>
        <translation>Počáteční měření L</translation>
    </message>
    <message>
        <source>Initial measurement R</source>
        <translation>Počáteční měření R</translation>
    </message>
    <message>
        <source>Initial measurement L+R</source>
        <translation>Počáteční měření L+R</translation>
    </message>
    <message>
        <source>Wear measurement</source>
        <translation>Měření opotřebení</translation>
    </message>
    <message>
        <source>Wear measurement L</source>
        <translation>Měření opotřebení L</translation>
    </message>
    <message>
        <source>Wear measurement R</source>
        <translation>Měření opotřebení R</translation>
    </message>
    <message>
        <source>Wear measurement L+R</source>
        <translation>Měření opotřebení L+R</translation>
    </message>
    <message>
        <source>Breakage detection</source>
        <translation>Kontrola zlomení</translation>
    </message>
    <message>
        <source>Breakage detection L</source>
        <translation>Kontrola zlomení L</translation>
    </message>
    <message>
        <source>Breakage detection L+R</source>
        <translation>Kontrola zlomení L+R</translation>
    </message>
    <message>
        <source>Single point</source>
        <translation>Jeden bod</translation>
    </message>
    <message>
        <source>Corner in 2 axes</source>
        <translation>Roh ve 2 osách</translation>
    </message>
    <message>
        <source>Corner in 3 axes</source>
        <translation>Roh ve 3 osách</translation>
    </message>
    <message>
        <source>Inside diameter</source>
        <translation>Vnitřní průměr</translation>
    </message>
    <message>
        <source>Inside diameter 3 measuring points</source>
        <translation>Vnitřní průměr 3 měřicí body</translation>
    </message>
    <message>
        <source>Inside diameter with obstacle</source>
        <translation>Vnitřní průměr s překážkou</translation>
    </message>
    <message>
        <source>Outside diameter</source>
        <translation>Vnější průměr</translation>
    </message>
    <message>
        <source>Outside diameter 3 measuring points</source>
        <translation>Vnější průměr 3 měřicí body</translation>
    </message>
    <message>
        <source>Inside width </source>
        <translation>Vnitřní šířka </translation>
    </message>
    <message>
        <source>Inside width with obstacle</source>
        <translation>Vnitřní šířka s překážkou</translation>
    </message>
    <message>
        <source>Outside width</source>
        <translation>Vnější šířka</translation>
    </message>
    <message>
        <source>Calibration in axes X and Y</source>
        <translation>Kalibrace v osách X a Y</translation>
    </message>
    <message>
        <source>Calibration in Z-axis</source>
        <translation>Kalibrace v ose Z</translation>
    </message>
    <message>
        <source>Protected move</source>
        <translation>Chráněný pohyb</translation>
    </message>
    <message>
        <source>Check of availability of components</source>
        <translation>Kontrola přítomnosti součástí</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nedefinováno</translation>
    </message>
    <message>
        <source>Calibration value X-axis</source>
        <translation>Kalibrační hodnota osa X</translation>
    </message>
    <message>
        <source>Calibration value Y-axis</source>
        <translation>Kalibrační hodnota osa Y</translation>
    </message>
    <message>
        <source>Eccentricity X-axis</source>
        <translation>Excentricita osa X</translation>
    </message>
    <message>
        <source>Eccentricity Y-axis</source>
        <translation>Excentricita osa Y</translation>
    </message>
    <message>
        <source>Calibration value Z-axis</source>
        <translation>Kalibrační hodnota osa Z</translation>
    </message>
    <message>
        <source>X-position of the edge in the active WCS</source>
        <translation>Poloha X hrany v aktivním WCS</translation>
    </message>
    <message>
        <source>X-position of the centre point in the active WCS</source>
        <translation>Poloha X středu v aktivním WCS</translation>
    </message>
    <message>
        <source>Y-position of the edge in the active WCS</source>
        <translation>Poloha Y hrany v aktivním WCS</translation>
    </message>
    <message>
        <source>Y-position of the centre point in the active WCS</source>
        <translation>Poloha Y středu v aktivním WCS</translation>
    </message>
    <message>
        <source>Z-position of the edge in the active WCS</source>
        <translation>Poloha Z hrany v aktivním WCS</translation>
    </message>
    <message>
        <source>Z-position of the centre point in the active WCS</source>
        <translation>Poloha Z středu v aktivním WCS</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter I) in X</source>
        <translation>Odchylka od předané polohy nebo od požadované hodnoty (parametr I) v X</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter J) in Y</source>
        <translation>Odchylka od předané polohy nebo od požadované hodnoty (parametr J) v Y</translation>
    </message>
    <message>
        <source>Deviation from the transferred position or from the set value (parameter K) in Z</source>
        <translation>Odchylka od předané polohy nebo od požadované hodnoty (parametr K) v Z</translation>
    </message>
    <message>
        <source>Diameter of the bore</source>
        <translation>Průměr otvoru</translation>
    </message>
    <message>
        <source>Diameter of the shaft</source>
        <translation>Průměr hřídele</translation>
    </message>
    <message>
        <source>Inside width</source>
        <translation>Vnitřní šířka</translation>
    </message>
    <message>
        <source>Deviation from set width</source>
        <translation>Odchylka od požadované šířky</translation>
    </message>
    <message>
        <source>Deviation from the set diameter</source>
        <translation>Odchylka od požadovaného průměru</translation>
    </message>
    <message>
        <source>Component available</source>
        <translation>Součást přítomna</translation>
    </message>
    <message>
        <source>Component not available</source>
        <translation>Součást nepřítomna</translation>
    </message>
</context>
</TS>

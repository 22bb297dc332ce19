<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Merná jednotka</translation>
    </message>
    <message>
        <source>Set default control</source>
        <translation>Nastaviť predvolený riadiaci systém</translation>
    </message>
    <message>
        <source>Default control</source>
        <translation>Predvolený riadiaci systém</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Vybrať...</translation>
    </message>
    <message>
        <source>Set default machine</source>
        <translation>Nastaviť predvolený stroj</translation>
    </message>
    <message>
        <source>Default machine</source>
        <translation>Predvolený stroj</translation>
    </message>
    <message>
        <source>Touch Probes</source>
        <translation>Dotykové sondy</translation>
    </message>
    <message>
        <source>Set absolute dimension</source>
        <translation>Nastaviť absolútnu kótu</translation>
    </message>
    <message>
        <source>Set relative dimension</source>
        <translation>Nastaviť relatívnu kótu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Selected language</source>
        <translation>Zvolený jazyk</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systém</translation>
    </message>
    <message>
        <source>Tensorflow</source>
        <translation>Tensorflow</translation>
    </message>
    <message>
        <source>Show inference time</source>
        <translation>Zobraziť čas inferencie</translation>
    </message>
    <message>
        <source>Min. confidence</source>
        <translation>Min. spoľahlivosť</translation>
    </message>
    <message>
        <source>Machine list is empty!</source>
        <translation>Zoznam strojov je prázdny!</translation>
    </message>
    <message>
        <source>Changes on this page are not saved: the settings file is left as it is</source>
        <translation>Zmeny na tejto stránke sa neukladajú: súbor nastavení zostáva bez zmeny</translation>
    </message>
    <message>
        <source>Error:
The changes to the settings could not be saved</source>
        <translation>Chyba:
Zmeny nastavení sa nepodarilo uložiť</translation>
    </message>
</context>
</TS>

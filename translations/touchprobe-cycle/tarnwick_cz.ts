<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Volání makra pro %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>měření</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>posunutí nulového bodu</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Výsledek:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Pro tuto úlohu neexistuje volání makra.</translation>
        </message>
    </context>
</TS>

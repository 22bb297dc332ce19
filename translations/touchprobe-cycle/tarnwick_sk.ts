<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
    <context>
        <name>TouchProbeCyclePage</name>
        <message>
            <source>Macro call for %1
%2</source>
            <translation>Volanie makra pre %1
%2</translation>
        </message>
        <message>
            <source>measurement</source>
            <translation>meranie</translation>
        </message>
        <message>
            <source>workoffset</source>
            <translation>posunutie nulového bodu</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Výsledok:</translation>
        </message>
        <message>
            <source>There is no macro call for this task.</source>
            <translation>Pre túto úlohu neexistuje volanie makra.</translation>
        </message>
    </context>
</TS>

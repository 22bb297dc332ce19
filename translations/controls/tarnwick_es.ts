<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FooterCancelSave</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>InputNumberField</name>
    <message>
        <source>Only positive numbers</source>
        <translation>Solo números positivos</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>El signo menos solo al principio</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Solo dígitos y un separador decimal</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Un solo separador decimal</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>Como máximo 4 dígitos antes del separador</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>Como máximo %1 dígitos después del separador</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Solo números enteros</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Solo dígitos</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Solo números del 1 al %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>Como máximo %1 dígitos</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obligatorio</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Número incompleto</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>No debe ser mayor que el radio</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Introduzca un número negativo</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>La base de datos está bloqueada por otro programa</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>No se puede abrir la base de datos</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Deslice hacia atrás para cancelar</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Error al eliminar de la base de datos</translation>
    </message>
</context>
</TS>

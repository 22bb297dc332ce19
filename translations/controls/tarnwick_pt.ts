<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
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
        <translation>Apenas números positivos</translation>
    </message>
    <message>
        <source>The minus sign only at the start</source>
        <translation>O sinal de menos apenas no início</translation>
    </message>
    <message>
        <source>Only digits and one decimal point</source>
        <translation>Apenas dígitos e um separador decimal</translation>
    </message>
    <message>
        <source>Only one decimal point</source>
        <translation>Apenas um separador decimal</translation>
    </message>
    <message>
        <source>At most 4 digits before the point</source>
        <translation>No máximo 4 dígitos antes do separador</translation>
    </message>
    <message>
        <source>At most %1 digits after the point</source>
        <translation>No máximo %1 dígitos depois do separador</translation>
    </message>
    <message>
        <source>Only whole numbers</source>
        <translation>Apenas números inteiros</translation>
    </message>
    <message>
        <source>Only digits</source>
        <translation>Apenas dígitos</translation>
    </message>
    <message>
        <source>Only numbers from 1 to %1</source>
        <translation>Apenas números de 1 a %1</translation>
    </message>
    <message>
        <source>At most %1 digits</source>
        <translation>No máximo %1 dígitos</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
    </message>
    <message>
        <source>Incomplete number</source>
        <translation>Número incompleto</translation>
    </message>
    <message>
        <source>Must be more than 0</source>
        <translation>Deve ser maior que 0</translation>
    </message>
    <message>
        <source>Must not be more than the radius</source>
        <translation>Não deve ser maior que o raio</translation>
    </message>
</context>
<context>
    <name>NegativeNumberField</name>
    <message>
        <source>Enter a negative number</source>
        <translation>Introduza um número negativo</translation>
    </message>
</context>
<context>
    <name>ListNotice</name>
    <message>
        <source>The database is locked by another program</source>
        <translation>A base de dados está bloqueada por outro programa</translation>
    </message>
    <message>
        <source>The database cannot be opened</source>
        <translation>Não é possível abrir a base de dados</translation>
    </message>
</context>
<context>
    <name>SwipeDeleteRow</name>
    <message>
        <source>Swipe back to cancel</source>
        <translation>Deslize de volta para cancelar</translation>
    </message>
    <message>
        <source>DataBase remove error</source>
        <translation>Erro ao remover da base de dados</translation>
    </message>
</context>
</TS>

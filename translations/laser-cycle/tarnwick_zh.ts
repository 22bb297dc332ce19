<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>LaserCyclePage</name>
        <message>
            <source>Macro call for 
%1</source>
            <translation>宏调用：
%1</translation>
        </message>
        <message>
            <source>Macro call for 
%1, %2</source>
            <translation>宏调用：
%1, %2</translation>
        </message>
        <message>
            <source>Please enter a correct value into the 'tool offset number length' field</source>
            <translation>请在“长度补偿号”字段中输入正确的值</translation>
        </message>
    </context>
    <context>
        <name>FavoritePopup</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CyclePageFrame</name>
        <message>
            <source>Macro call</source>
            <translation>宏调用</translation>
        </message>
        <message>
            <source>Favorite removed</source>
            <translation>已删除收藏</translation>
        </message>
        <message>
            <source>Favorite saved</source>
            <translation>已保存收藏</translation>
        </message>
        <message>
            <source>Please select a control first!</source>
            <translation>请先选择控制系统！</translation>
        </message>
        <message>
            <source>There is no macro call for this tool.</source>
            <translation>此刀具没有宏调用。</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>已复制到剪贴板</translation>
        </message>
        <message>
            <source>Enter a name:</source>
            <translation>输入名称：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Entry found in database.</source>
            <translation>在数据库中找到该条目。</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>ToolOffsetCallEntry</name>
        <message>
            <source>Optional, you can enter your tool offset numbers:</source>
            <translation>可选：您可以输入刀具补偿号：</translation>
        </message>
        <message>
            <source>Please enter your tool offset numbers:</source>
            <translation>请输入刀具补偿号：</translation>
        </message>
        <message>
            <source>Tool offset numbers:</source>
            <translation>刀具补偿号：</translation>
        </message>
        <message>
            <source>Tool offset length:</source>
            <translation>长度补偿号：</translation>
        </message>
        <message>
            <source>Tool offset radius:</source>
            <translation>半径补偿号：</translation>
        </message>
    </context>
</TS>

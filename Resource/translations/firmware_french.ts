<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
    <context>
        <name>About</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Build</name>
        <message>
            <source>USB Device</source>
            <translation>Clé USB</translation>
        </message>
        <message>
            <source>Disk</source>
            <translation>Mémoire</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>BuildFileManage</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>h</source>
            <translation>h</translation>
        </message>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>M</source>
            <translation>m</translation>
        </message>
        <message>
            <source>mm</source>
            <translation>mm</translation>
        </message>
        <message>
            <source>mm/s</source>
            <translation>mm/s</translation>
        </message>
        <message>
            <source>Copy File</source>
            <translation>Copie du fichier</translation>
        </message>
        <message>
            <source>Waiting...</source>
            <translation>Patientez...</translation>
        </message>
        <message>
            <source>Please retry</source>
            <translation>Veuillez réessayer</translation>
        </message>
    </context>
    <context>
        <name>BuildPrint</name>
        <message>
            <source>Build Time</source>
            <translation>Durée</translation>
        </message>
        <message>
            <source>Time Remaining</source>
            <translation>Restant</translation>
        </message>
        <message>
            <source>File format error</source>
            <translation>Format de fichier erroné</translation>
        </message>
        <message>
            <source>Homing failed.
Please check the end stops.</source>
            <translation>Échec de la mise à zéro.
Vérifiez les fins de course.</translation>
        </message>
        <message>
            <source>Heating failed.
Please check the heaters.</source>
            <translation>Échec du chauffage.
Vérifiez les éléments chauffants.</translation>
        </message>
        <message>
            <source>Print failed.
Please check the file
and the printer.</source>
            <translation>Échec de l'impression.
Vérifiez le fichier
et l'imprimante.</translation>
        </message>
        <message>
            <source>No material detected. Please
load material before resuming
the print.</source>
            <translation>Aucun filament détecté.
Chargez du filament
avant de reprendre.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Abnormally print.
Please check the extruder.</source>
            <translation>Impression anormale.
Vérifiez l'extrudeur.</translation>
        </message>
        <message>
            <source>Out of material.You can
load more material to
continue this print.</source>
            <translation>Plus de filament.
Chargez-en pour
poursuivre l'impression.</translation>
        </message>
        <message>
            <source>Pausing...
please wait...</source>
            <translation>Mise en pause...
patientez...</translation>
        </message>
        <message>
            <source>Prepare to resume...</source>
            <translation>Préparation de la reprise...</translation>
        </message>
        <message>
            <source>Cancel print job</source>
            <translation>Annuler l'impression</translation>
        </message>
        <message>
            <source>Are you sure to
 cancel print job?</source>
            <translation>Voulez-vous
 annuler l'impression ?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
        <message>
            <source>Cancelling Build...</source>
            <translation>Annulation en cours...</translation>
        </message>
        <message>
            <source>Build Completed</source>
            <translation>Impression terminée</translation>
        </message>
        <message>
            <source>Build completed!</source>
            <translation>Impression terminée !</translation>
        </message>
    </context>
    <context>
        <name>Control</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Keyboard</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3</source>
            <translation>3</translation>
        </message>
        <message>
            <source>4</source>
            <translation>4</translation>
        </message>
        <message>
            <source>5</source>
            <translation>5</translation>
        </message>
        <message>
            <source>6</source>
            <translation>6</translation>
        </message>
        <message>
            <source>7</source>
            <translation>7</translation>
        </message>
        <message>
            <source>8</source>
            <translation>8</translation>
        </message>
        <message>
            <source>9</source>
            <translation>9</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>=</source>
            <translation>=</translation>
        </message>
        <message>
            <source>！</source>
            <translation>！</translation>
        </message>
        <message>
            <source>@</source>
            <translation>@</translation>
        </message>
        <message>
            <source>#</source>
            <translation>#</translation>
        </message>
        <message>
            <source>$</source>
            <translation>$</translation>
        </message>
        <message>
            <source>%</source>
            <translation>%</translation>
        </message>
        <message>
            <source>^</source>
            <translation>^</translation>
        </message>
        <message>
            <source>&amp;&amp;</source>
            <translation>&amp;&amp;</translation>
        </message>
        <message>
            <source>*</source>
            <translation>*</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>)</source>
            <translation>)</translation>
        </message>
        <message>
            <source>_</source>
            <translation>_</translation>
        </message>
        <message>
            <source>,</source>
            <translation>,</translation>
        </message>
        <message>
            <source>~</source>
            <translation>~</translation>
        </message>
        <message>
            <source>/</source>
            <translation>/</translation>
        </message>
        <message>
            <source>`</source>
            <translation>`</translation>
        </message>
        <message>
            <source>.</source>
            <translation>.</translation>
        </message>
        <message>
            <source>{</source>
            <translation>{</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>[</source>
            <translation>[</translation>
        </message>
        <message>
            <source>]</source>
            <translation>]</translation>
        </message>
        <message>
            <source>|</source>
            <translation>|</translation>
        </message>
        <message>
            <source>\</source>
            <translation>\</translation>
        </message>
        <message>
            <source>:</source>
            <translation>:</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>"</source>
            <translation>"</translation>
        </message>
        <message>
            <source>'</source>
            <translation>'</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
        <message>
            <source>123</source>
            <translation>123</translation>
        </message>
        <message>
            <source>abc</source>
            <translation>abc</translation>
        </message>
        <message>
            <source>%#</source>
            <translation>%#</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>1/2</source>
            <translation>1/2</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Build</source>
            <translation>Imprimer</translation>
        </message>
        <message>
            <source>Control</source>
            <translation>Contrôle</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Info</source>
            <translation>Infos</translation>
        </message>
        <message>
            <source>BL-Touch is detected, please go
to the setting page to calibrate.</source>
            <translation>BL-Touch détecté. Calibrez
depuis la page Réglages.</translation>
        </message>
        <message>
            <source>Resume the uncompleted
print job?</source>
            <translation>Reprendre l'impression
interrompue ?</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>OUI</translation>
        </message>
        <message>
            <source>NO</source>
            <translation>NON</translation>
        </message>
        <message>
            <source>USB Disk mount error!
Please try again.</source>
            <translation>Erreur de montage USB !
Veuillez réessayer.</translation>
        </message>
    </context>
    <context>
        <name>OneButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ProgressDialog</name>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>Setting</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>ShowList</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>ShowTFCard</name>
        <message>
            <source>Are you sure to delete</source>
            <translation>Supprimer ?</translation>
        </message>
        <message>
            <source>Are you sure
 to delete the file?</source>
            <translation>Voulez-vous
 supprimer le fichier ?</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>TwoButtonDialog</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
    </context>
    <context>
        <name>Update</name>
        <message>
            <source>Back</source>
            <translation>Retour</translation>
        </message>
        <message>
            <source>Checking version 
 information...</source>
            <translation>Vérification des
informations de version...</translation>
        </message>
        <message>
            <source>Poor network, please check
the network and try again !</source>
            <translation>Réseau faible, vérifiez
le réseau et réessayez !</translation>
        </message>
        <message>
            <source>Downloading...</source>
            <translation>Téléchargement...</translation>
        </message>
        <message>
            <source>Update Error</source>
            <translation>Erreur de mise à jour</translation>
        </message>
        <message>
            <source>Installing...</source>
            <translation>Installation...</translation>
        </message>
        <message>
            <source>update completed,please restart</source>
            <translation>Mise à jour terminée, redémarrez</translation>
        </message>
        <message>
            <source>It's the latest version.</source>
            <translation>C'est la dernière version.</translation>
        </message>
        <message>
            <source>A new version is found.</source>
            <translation>Une nouvelle version est disponible.</translation>
        </message>
        <message>
            <source>kernel downloading...</source>
            <translation>Téléchargement du noyau...</translation>
        </message>
        <message>
            <source>control downloading...</source>
            <translation>Téléchargement du contrôle...</translation>
        </message>
        <message>
            <source>library downloading...</source>
            <translation>Téléchargement des bibliothèques...</translation>
        </message>
        <message>
            <source>software downloading...</source>
            <translation>Téléchargement du logiciel...</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirmer</translation>
        </message>
        <message>
            <source>A new version is found.
 Update firmware?</source>
            <translation>Nouvelle version trouvée.
Mettre à jour ?</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
    </context>
</TS>
